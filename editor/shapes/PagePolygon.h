// CPagePolygon: the "Polygon" page of the polyline's sheet (dialog 9095):
// the open flag, a rotation, and the vertices as list lines "P1=[x,y]" in
// pixels from the part's top-left corner, which the user reorders, deletes,
// replaces and adds to. CPageAngle (dialog 9022) asks for the angle of the
// rotation.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/gui/Dialog.h"
#include "platform/gui/Geometry.h"
#include "platform/gui/PropertySheet.h"

class CUnitPaintFold;

class CPageAngle : public platform::gui::Dialog {
public:
    static constexpr int kDialogId = 9022;
    static constexpr int kIdAngle = 1329;

    CPageAngle();

    std::string m_strAngle; // the edit's text (empty at construction)

    // The angle of the text (read in the "C" locale), reduced by fmod 360.
    double Angle() const;

    bool OnInitDialog() override;
    void OnOK() override;
};

class CPagePolygon : public platform::gui::PropertyPage {
public:
    using Point = platform::gui::Point;

    static constexpr int kDialogId = 9095;
    static constexpr int kIdPolyline = 1253;
    static constexpr int kIdRevolve = 9069;
    static constexpr int kIdList = 1129;
    static constexpr int kIdX = 1016;
    static constexpr int kIdY = 1115;

    CPagePolygon();

    int m_bOpen = 1;
    Point m_ptCenter;          // the centre of the rotation: the part's x and y
    double m_dAngle = 0.0;     // degrees; 0 no rotation
    std::vector<Point> m_kept; // the vertices the list was filled with

    // The open flag, the centre and the vertices of the part.
    void FillFrom(const CUnitPaintFold& fold);

    // "P<number>=[x,y]", and the point of such a line.
    static std::string LineText(int number, const Point& p);
    static std::optional<Point> PointOfLine(const std::string& line);

    bool OnInitDialog() override;
    // The open flag; the listed points when they were edited (the part's
    // rectangle then spans them where they were typed); the rotation about
    // the part's x and y; the list filled again from the part.
    bool OnApply() override;

private:
    void FillList(const std::vector<Point>& points);
    // The points of every line but the empty last one.
    std::vector<Point> ListedPoints() const;
    void ShowSelected();
    bool OnListKey(const platform::gui::KeyEvent& e);
    bool OnEditKey(const platform::gui::KeyEvent& e);
    void SwapLines(int a, int b);
    void DeleteLine(int index);
    void EnterPoint();
    void Revolve();
};
