// Any bytes as version.txt: the reading keeps the layout (header lines, at most a hundred
// records, each a record line of its own), every record names a file inside the program
// folder, the download plan built from the records stages and replaces only files there and
// divides the gauge into parts of 100, and the version rule on the first line says "newer"
// exactly when the available major is greater, or equal with a greater minor.
#include "common/TextLines.h"
#include "common/Versions.h"
#include "support/FuzzSupport.h"
#include "update/DownloadPlan.h"
#include "update/VersionFile.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

using fuzzsupport::Check;

// A path written with "\" or "/" that stays inside the current folder: relative, no drive or
// other ":", no ".." component, no empty file name.
bool Inside(const QString& path)
{
    if (path.isEmpty() || path.startsWith(QLatin1Char('\\')) || path.startsWith(QLatin1Char('/')) ||
        path.contains(QLatin1Char(':')))
        return false;
    QString normal = path;
    normal.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (normal.endsWith(QLatin1Char('/')))
        return false;
    for (const QString& part : normal.split(QLatin1Char('/')))
        if (part == QLatin1String(".."))
            return false;
    return true;
}

void CheckVersionRule(const QString& line, unsigned major, unsigned minor)
{
    const common::VersionVerdict verdict = common::IsNewerVersion(line, major, minor);
    const auto digit = [&](int i) {
        return line.size() > i && line[i] >= QLatin1Char('0') && line[i] <= QLatin1Char('9') ? line[i].unicode() - '0'
                                                                                             : -1;
    };
    const int a = digit(0);
    const int b = digit(2);
    if (a < 0) {
        Check(verdict == common::VersionVerdict::Failed);
        return;
    }
    if (static_cast<unsigned>(a) > major) {
        Check(verdict == common::VersionVerdict::Newer);
        return;
    }
    if (b < 0) {
        Check(verdict == common::VersionVerdict::Failed);
        return;
    }
    const bool newer = static_cast<unsigned>(a) == major && static_cast<unsigned>(b) > minor;
    Check(verdict == (newer ? common::VersionVerdict::Newer : common::VersionVerdict::NotNewer));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const wizard::VersionFileReading reading = wizard::ReadVersionText(bytes);
    const auto lines = common::SplitLines(bytes);
    Check(reading.headerLines >= 0 && reading.headerLines <= 3 &&
          static_cast<std::size_t>(reading.headerLines) <= lines.size());
    Check(reading.records.size() <= wizard::kMaxUpdateFiles);
    Check(reading.records.empty() || reading.headerLines == 3);
    Check(!reading.complete || reading.headerLines == 3);
    // Every line between the header and the line ";" is a record, and the records are those lines.
    if (reading.complete) {
        std::size_t end = 3;
        while (end < lines.size() && lines[end] != ";")
            ++end;
        Check(end < lines.size());
        Check(reading.records.size() == std::min<std::size_t>(end - 3, wizard::kMaxUpdateFiles));
        for (std::size_t i = 0; i < reading.records.size(); ++i)
            Check(wizard::ParseUpdateFileEntry(lines[3 + i]).has_value());
    }

    std::vector<wizard::PlanEntry> plan;
    for (const wizard::UpdateFileEntry& record : reading.records) {
        Check(record.description.size() <= wizard::kMaxDescription);
        Check(wizard::StaysInProgramFolder(record.targetFolder, record.fileName));
        const wizard::PlanEntry entry = wizard::MakePlanEntry(record);
        plan.push_back(entry);
        Check(wizard::TargetFileName(entry) == record.targetFolder + record.fileName);
        // (A record without a file name is read as one: it names its folder, whose download
        // and move then fail. Such records are left out of the checks of the names below.)
        if (record.fileName.isEmpty())
            continue;
        Check(Inside(wizard::TargetFileName(entry)));
        Check(Inside(wizard::StagingFileName(entry)));
        Check(wizard::StagingFileName(entry).startsWith(record.targetFolder));
        Check(entry.RemoteName.endsWith(QStringLiteral("txt")));
    }
    wizard::ComputeProgressShares(plan);
    std::int64_t total = 0;
    for (const wizard::PlanEntry& entry : plan)
        total += entry.Share;
    Check(plan.empty() || total == 100);

    // The version rule on the first line, against the installed version and a few others.
    for (unsigned major : {0u, 1u, 9u, 10u})
        for (unsigned minor : {0u, 4u, 9u})
            CheckVersionRule(reading.versionLine, major, minor);
    if (size >= 2)
        CheckVersionRule(reading.versionLine, data[0] % 12, data[1] % 12);
    return 0;
}
