// CUnitArray: a data part holding N elements of one element type, each with
// an initial value and an optional binding, and a current index. Used as a
// variable it gives the current element; the index, a value port and every
// element are ports of their own. On the screen it is a named box.
//
// To the panel it goes as the typed element array record (code 0x16).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/records/ClassTypes.h"
#include "common/records/RecordCodes.h"
#include "editor/model/Unit.h"

class UnitRegistry;

// One element: its binding (a variable it names is one of the array's
// attached units) and its value. A TEXT element's value is its text buffer,
// and its int is only the slot its port hands out.
struct ArrayElement {
    LinkRecord link;
    int value = 0;
    std::vector<uint8_t> text; // TEXT only: the array's text size (at least 1), zero-terminated
};

class CUnitArray : public CUnit {
public:
    static constexpr int kClassType = records::PartType::Array;
    static constexpr uint8_t kDownloadCode = records::DownloadCode::Array;
    static constexpr uint16_t kBlockVersion = 2;
    static constexpr int kNameString = 119;    // "Array"
    static constexpr int kSheetCaption = 57837; // "Array"

    // Element types, in the order of the array page's list.
    static constexpr int kTypeColor = 0;
    static constexpr int kTypeText = 8;
    static constexpr int kTypeInt = 10;
    static constexpr int kTypeIndex = 15;
    static constexpr int kTypeCount = 16;
    static const std::array<const char*, kTypeCount> kTypeNames;

    // Width codes of the download record.
    static constexpr uint8_t kWidthByte = 1;
    static constexpr uint8_t kWidthInt = 4;
    static constexpr uint8_t kWidthText = 5;

    static constexpr int kPortIndex = 0;
    static constexpr int kPortValue = 1;
    static constexpr int kFirstElementPort = 2;

    CUnitArray();
    ~CUnitArray() override;

    // ---- Fields, in declaration order ------------------------------------

    int m_nIndex = 0;              // port 0
    int m_byValue = 0;             // one byte, never saved; port 1
    int m_nType = kTypeInt;        // saved as a byte
    int m_nTextSize = 0;           // TEXT: the bytes of every element's text, the longest + 1
    LinkRecord m_linkIndex;
    LinkRecord m_linkValue;
    std::vector<std::unique_ptr<ArrayElement>> m_aElements; // stable addresses for the ports

    // ---- Overrides, in slot order -----------------------------------------

    // Class block version 2.
    void Save(SaveContext& ctx) const override;
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;
    // Versions 1 and 2; every count and size is checked against the bytes
    // left before anything is sized; a newer version is refused.
    void Load(platform::ByteReader& in, LoadContext& ctx) override;
    // Only the index link; the base's ports are none of the array's.
    void FoldConstantLinks() override;
    // The current element (see the .cpp for which sources count as a block).
    Value GetVarValue() override;
    Value GetPortValue(int port) override;
    int GetPortCount() const override;
    // The box is not resized by its grips.
    void DragHandle(UnitView* view, int x0, int y0, int x1, int y1, int handle) override;
    int GetDownloadSize(DownloadContext& ctx) override;
    bool GetPort(int port, int** value, LinkRecord** link) override;
    uint8_t PortIndexOf(const int* value) const override;
    int GetType() const override { return kClassType; }
    int GetSaveSize(const SaveScope& scope) const override;
    void GetPortInfo(std::vector<PortInfo>& out) const override;
    std::string GetName() const override;
    int ShowProperties(UnitView* view) override;
    // Children first; a new box takes the extent of its name; commit; state 0.
    void EndCreate(UnitView* view, int x, int y, int* state) override;
    // Unless hidden: the dashed box with its name.
    void Draw(platform::gui::Canvas& dc, int flag) override;
    // Ports 0 and 1; the element ports follow, one per element.
    PortTable GetPortTable() const override;

    // ---- Array operations ----------------------------------------------------

    // Sets element i from `value` (a zero-terminated text for TEXT, else an
    // int). A longer text than the text size grows it, and every element's
    // text with it, keeping their contents. Nothing for an index out of range.
    void SetElementValue(int i, const void* value);
    // A new count, a new type or both. A new type makes every element anew
    // (fresh values, no bindings; their variables deleted). A new count alone
    // keeps the first elements with their values and bindings, deletes the
    // variables of the elements removed and gives the new ones fresh values.
    void SetSizeAndType(int count, int type);

    int GetElementCount() const { return static_cast<int>(m_aElements.size()); }
    bool IsText() const { return m_nType == kTypeText; }
    // The element's text (TEXT) up to its zero.
    std::string ElementText(int i) const;
    // The download width code and the bytes of one value in the record.
    uint8_t DownloadWidthCode() const;
    int DownloadValueSize() const;

private:
    std::unique_ptr<ArrayElement> NewElement() const;
    // The bytes of every text buffer: the text size, at least 1.
    size_t TextBufferSize() const;
    void RemoveElementVar(ArrayElement& element);
    // The element as the variable's value: its link's when that gives one, else its own.
    Value ElementVarValue(const ArrayElement& element);
    Value OwnVarValue(const ArrayElement& element) const;
    // The saved value bytes of one element.
    int SavedValueSize() const;
    void LoadVersion1(platform::ByteReader& in, LoadContext& ctx);
    void LoadVersion2(platform::ByteReader& in, LoadContext& ctx);
    void ReadElementValues(platform::ByteReader& in, LoadContext& ctx, size_t count, bool withLinks);
    // Reads a saved link and forgets it.
    void DropLink(platform::ByteReader& in, LoadContext& ctx);
    std::vector<const LinkRecord*> DownloadLinks() const;
};

void RegisterArrayParts(UnitRegistry& registry);
