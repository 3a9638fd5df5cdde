/*
 * Turns version-file records into download entries. It also derives, from one entry, the file's
 * name on the server, its staging name and its final path. Every name function assumes a
 * three-character extension. ComputeProgressShares later replaces the byte sizes with gauge
 * percents.
 */
#include "update/DownloadPlan.h"

#include <cmath>

namespace wizard {

std::vector<PlanEntry> DownloadPlan;

namespace {
constexpr int kExtensionLength = 3;
}

PlanEntry MakePlanEntry(const UpdateFileEntry& record)
{
    PlanEntry entry;
    // For example, "Morvane.exe" loses "exe" and becomes "Morvane.txt". A name shorter than three
    // characters is chopped whole.
    entry.RemoteName =
        record.fileName.chopped(std::min<qsizetype>(kExtensionLength, record.fileName.size())) + QStringLiteral("txt");
    entry.Folder = record.targetFolder;
    entry.Extension = record.fileName.right(kExtensionLength);
    entry.Share = record.size;
    return entry;
}

QString LocalFileName(const PlanEntry& entry)
{
    return entry.RemoteName.chopped(kExtensionLength) + entry.Extension;
}

QString StagingFileName(const PlanEntry& entry)
{
    // Only the text before the first full stop is kept. For example, "Data.v2.txt" with extension
    // "dll" becomes "DataNew.dll".
    return entry.Folder + entry.RemoteName.section(QLatin1Char('.'), 0, 0) + QStringLiteral("New.") + entry.Extension;
}

QString TargetFileName(const PlanEntry& entry)
{
    return entry.Folder + LocalFileName(entry);
}

void ComputeProgressShares(std::vector<PlanEntry>& plan)
{
    if (plan.empty())
        return;
    std::int64_t total = 0;
    for (const PlanEntry& entry : plan)
        total += std::max<std::int32_t>(entry.Share, 0);
    std::int32_t given = 0;
    // For example, sizes 1, 1 and 1 give a total of 3. The first two entries get round(33.33) = 33
    // each, and the last gets 100 − 66 = 34.
    for (std::size_t i = 0; i + 1 < plan.size(); ++i) {
        const double part = total > 0 ? std::max<std::int32_t>(plan[i].Share, 0) * 100.0 / static_cast<double>(total)
                                      : 100.0 / static_cast<double>(plan.size());
        plan[i].Share = static_cast<std::int32_t>(std::nearbyint(part)); // halves to even
        given += plan[i].Share;
    }
    plan.back().Share = 100 - given;
}

} // namespace wizard
