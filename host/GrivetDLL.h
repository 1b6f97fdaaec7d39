// The host's trace library: the line tracer, catch reports and counters, the line-number file and the trace
// log.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "QvBase.h"

class ATRIVO_API CGrivet {
public:
    bool IsLineNumberLog();
    QvLong GetLastRunInstanceIdent();
    QvLong GetLastChildRunInstanceIdent();

    // Driver side.
    void SetLineNumberLog(bool on);
    void SetLastRunInstanceIdent(QvLong v);
    void SetLastChildRunInstanceIdent(QvLong v);

private:
    bool m_bLineNumberLog = false;
    QvLong m_lLastRun = 0;
    QvLong m_lLastChildRun = 0;
};

ATRIVO_API CGrivet* GetGrivet();

class ATRIVO_API CQVErrorBaseXII {
public:
    static void SetErrorIndex(QvLong v);
    static void AddCatchCount();
    static QvLong m_ErrorIndex;
    static QvLong m_CatchCount;
};

class ATRIVO_API CQvLineTracer {
public:
    struct Line {
        QvLong line = 0;
        std::string name;
        short level = 0;
    };
    struct CatchInfo {
        std::string what;
        QvLong line = 0;
        std::string name;
    };

    void PushBuffer(QvLong line, const char* name, short level);
    void SendCatchInfoToListener(const std::string& what, QvLong line, const char* name);
    // The last lines, newest first, joined by the separator.
    std::string GetLastLinesAsString(const std::string& sep);
    QvLong GetLastGVLLine();
    std::string GetLastGVLFunction();

    // Driver side.
    static constexpr std::size_t kCapacity = 64;
    std::vector<Line> LastLines() const;  // oldest first
    const std::vector<CatchInfo>& CatchInfos() const { return m_catches; }
    void Clear();

private:
    // A line of the ring. Its name is copied into the slot's own characters, so that pushing a line neither
    // allocates nor touches a string; a name too long for them goes into longName. A name copied with its closing
    // zero has the size kSizeToZero: it is measured when it is read, which is seldom.
    static constexpr std::size_t kSlotText = 88;
    static constexpr std::uint8_t kSizeToZero = UINT8_MAX;
    static_assert(kSlotText < kSizeToZero, "a slot's name size is kept in a byte");
    struct Slot {
        QvLong line = 0;
        short level = 0;
        bool isLong = false;
        std::uint8_t size = 0;
        char text[kSlotText];
        std::string longName;
    };
    const Slot& Newest(std::size_t back) const { return m_slots[(m_pushed - 1 - back) % kCapacity]; }
    // Lines kept, at most kCapacity.
    std::size_t Count() const { return m_pushed < kCapacity ? static_cast<std::size_t>(m_pushed) : kCapacity; }
    // Keeps a line in the next slot.
    void PutLine(QvLong line, const char* name, std::size_t size, short level);
    // A line without a name or with a name too long for a slot, or while a test switch or the driver's record
    // looks at each line.
    void PushLineWatched(QvLong line, const char* name, short level);
    static std::string_view NameOf(const Slot& slot);

    std::array<Slot, kCapacity> m_slots;
    std::uint64_t m_pushed = 0;  // lines pushed since the ring was cleared: the next takes slot m_pushed % kCapacity
    std::vector<CatchInfo> m_catches;
};

ATRIVO_API extern CQvLineTracer _QVLineTracer;

ATRIVO_API void Grivet_AddLine2NumberFile(QvLong line);
ATRIVO_API void Grivet_File2(QvLong line, const char* name, const char* fmt, ...) __attribute__((format(printf, 3, 4)));

// Driver side: what the trace library recorded.
struct GrivetLogEntry {
    QvLong line = 0;
    std::string name;
    std::string text;
};
ATRIVO_API const std::vector<QvLong>& Grivet_LineNumberFile();
ATRIVO_API const std::vector<GrivetLogEntry>& Grivet_TraceLog();
ATRIVO_API void Grivet_Clear();
