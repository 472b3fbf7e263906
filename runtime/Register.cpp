#include "common/Register.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "runtime/RegisterLock.h"

static_assert(std::endian::native == std::endian::little, "register areas are little-endian");

namespace {

// Past any area: an offset that no check lets through.
constexpr int64_t kFarOffset = int64_t{INT_MAX} * 4;

// Byte offset of the subscript element `x` of `bytes` bytes (truncated toward
// zero), or -1 for a negative or non-numeric subscript.
int64_t SubscriptOffset(double x, int bytes)
{
    const double offset = std::trunc(x * bytes);
    if (std::isnan(offset) || offset < 0)
        return -1;
    return offset >= static_cast<double>(kFarOffset) ? kFarOffset : static_cast<int64_t>(offset);
}

template <class T> T Load(const BYTE* at)
{
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

// The element at `at`; 0 without one.
template <class T> T LoadAt(const BYTE* at)
{
    return at ? Load<T>(at) : T{0};
}

// Stores the element at `at`; FALSE without one.
template <class T> BOOL StoreAt(BYTE* at, T value)
{
    if (!at)
        return FALSE;
    std::memcpy(at, &value, sizeof value);
    return TRUE;
}

} // namespace

CRegister::CRegister(int width, CRegisterLock* lock) : m_nWidth(std::max(width, 1)), m_pLock(lock) {}

CRegister::~CRegister()
{
    Free();
}

// The element of `bytes` bytes at index x min(width, elementBits) / 8, or
// null when it does not lie wholly inside the area.
BYTE* CRegister::Element(int index, int elementBits, int bytes) const
{
    if (index < 0 || !m_pData)
        return nullptr;
    const int64_t offset = int64_t{index} * std::min(m_nWidth, elementBits) / 8;
    return offset + bytes <= m_nSize ? m_pData + offset : nullptr;
}

// The spare element that clamped references fall back on in an area too
// small for one element.
BYTE* CRegister::Spare()
{
    m_dwSpare = 0;
    return reinterpret_cast<BYTE*>(&m_dwSpare);
}

int CRegister::GetBit(int bit) const
{
    const BYTE* at = Element(bit, 1, 1);
    return at ? (*at >> (bit & 7)) & 1 : 0;
}

BYTE CRegister::GetByte(int index) const
{
    return LoadAt<BYTE>(Element(index, 8, 1));
}

WORD CRegister::GetWord(int index) const
{
    return LoadAt<WORD>(Element(index, 16, 2));
}

DWORD CRegister::GetDWord(int index) const
{
    return LoadAt<DWORD>(Element(index, 32, 4));
}

BOOL CRegister::SetBit(int bit, int value)
{
    BYTE* at = Element(bit, 1, 1);
    if (!at)
        return FALSE;
    const BYTE mask = static_cast<BYTE>(1u << (bit & 7));
    *at = value ? (*at | mask) : (*at & ~mask);
    return TRUE;
}

BOOL CRegister::SetByte(int index, BYTE value)
{
    return StoreAt(Element(index, 8, 1), value);
}

BOOL CRegister::SetWord(int index, WORD value)
{
    return StoreAt(Element(index, 16, 2), value);
}

BOOL CRegister::SetDWord(int index, DWORD value)
{
    return StoreAt(Element(index, 32, 4), value);
}

int CRegister::operator()(int bit) const
{
    if (!m_pData || m_nSize == 0)
        return 0;
    return GetBit(static_cast<int>(std::clamp<int64_t>(bit, 0, int64_t{m_nSize} * 8 - 1)));
}

CRegisterBit& CRegister::operator()(int bit)
{
    if (!m_pData || m_nSize == 0)
        return *new CRegisterBit(Spare(), 0);
    const int64_t clamped = std::clamp<int64_t>(bit, 0, int64_t{m_nSize} * 8 - 1);
    return *new CRegisterBit(m_pData + clamped / 8, static_cast<int>(clamped % 8));
}

REGDWORD& CRegister::operator[](double x)
{
    if (!m_pData || m_nSize < 4)
        return *reinterpret_cast<REGDWORD*>(Spare());
    const int64_t offset = std::clamp<int64_t>(SubscriptOffset(x, 4), 0, m_nSize - 4);
    return *reinterpret_cast<REGDWORD*>(m_pData + offset);
}

DWORD CRegister::operator[](double x) const
{
    const int64_t offset = SubscriptOffset(x, 4);
    if (!m_pData || offset < 0 || offset + 4 > m_nSize)
        return 0;
    return Load<DWORD>(m_pData + offset);
}

REGWORD& CRegister::operator[](int index)
{
    if (!m_pData || m_nSize < 2)
        return *reinterpret_cast<REGWORD*>(Spare());
    const int64_t offset = std::clamp<int64_t>(int64_t{index} * 2, 0, m_nSize - 2);
    return *reinterpret_cast<REGWORD*>(m_pData + offset);
}

WORD CRegister::operator[](int index) const
{
    const int64_t offset = int64_t{index} * 2;
    if (!m_pData || offset < 0 || offset + 2 > m_nSize)
        return 0;
    return Load<WORD>(m_pData + offset);
}

BOOL CRegister::Create(int count, const char* fileName)
{
    Free();
    const int64_t bytes = (int64_t{std::max(count, 0)} * m_nWidth + 7) / 8;
    if (bytes > INT_MAX)
        return FALSE;
    m_nSize = static_cast<int>(bytes);
    if (fileName)
        return MapFile(fileName);
    if (m_nSize == 0)
        return TRUE;
    m_pData = static_cast<BYTE*>(std::calloc(static_cast<size_t>(m_nSize), 1));
    return m_pData != nullptr;
}

// Maps the area on the file, shared, so that what the run writes stays in the
// file. The file holds the level passwords, so it is created owner-only, and
// no other process is offered the mapping by name.
BOOL CRegister::MapFile(const char* fileName)
{
    const int fd = ::open(fileName, O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return FALSE;
    struct stat info {};
    const bool usable = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    void* view = MAP_FAILED;
    if (usable && m_nSize > 0 && (info.st_size >= m_nSize || ::ftruncate(fd, m_nSize) == 0))
        view = ::mmap(nullptr, static_cast<size_t>(m_nSize), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    ::close(fd);
    if (view == MAP_FAILED)
        return usable && m_nSize == 0;
    m_pData = static_cast<BYTE*>(view);
    m_bMapped = TRUE;
    return TRUE;
}

void CRegister::Free()
{
    if (m_bMapped) {
        ::msync(m_pData, static_cast<size_t>(m_nSize), MS_SYNC);
        ::munmap(m_pData, static_cast<size_t>(m_nSize));
    } else {
        std::free(m_pData);
    }
    m_pData = nullptr;
    m_bMapped = FALSE;
    m_nSize = 0;
}

void CRegister::ToggleBit(int bit)
{
    BYTE* at = Element(bit, 1, 1);
    if (!at)
        return;
    // One atomic access: the display thread sets other bits of the same
    // byte (PSB2) without the lock.
    const BYTE mask = static_cast<BYTE>(1u << (bit & 7));
    if (!m_pLock) {
        std::atomic_ref<BYTE>(*at).fetch_xor(mask);
        return;
    }
    std::lock_guard<CRegisterLock> hold(*m_pLock);
    std::atomic_ref<BYTE>(*at).fetch_xor(mask);
}

BOOL CRegister::ReadBlock(int index, void* destination, int length) const
{
    const BYTE* at = length >= 0 ? Element(index, 8, length) : nullptr;
    if (!at)
        return FALSE;
    std::memcpy(destination, at, static_cast<size_t>(length));
    return TRUE;
}

BOOL CRegister::WriteBlock(int index, const void* source, int length)
{
    BYTE* at = length >= 0 ? Element(index, 8, length) : nullptr;
    if (!at)
        return FALSE;
    std::memcpy(at, source, static_cast<size_t>(length));
    return TRUE;
}

CRegisterBit::CRegisterBit(BYTE* byte, int bit) : m_pByte(byte), m_nBit(bit) {}

CRegisterBit::~CRegisterBit() = default;

int CRegisterBit::operator=(int value)
{
    const BYTE mask = static_cast<BYTE>(1u << m_nBit);
    *m_pByte = value ? (*m_pByte | mask) : (*m_pByte & ~mask);
    delete this;
    return value;
}

CRegisterBit::operator int()
{
    const int bit = (*m_pByte >> m_nBit) & 1;
    delete this;
    return bit;
}
