#pragma once
// The files chosen in step 3 as the download worker fetches them: under which name the server
// keeps each, where it is staged and where it goes, and its share of the progress gauge.
#include "update/VersionFile.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace wizard {

struct PlanEntry {
    QString RemoteName;     // the file name with "txt" for its extension: Morvane.exe is Morvane.txt
    QString Folder;         // the record's target folder
    QString Extension;      // the file name's last three characters
    std::int32_t Share = 0; // the record's size; after ComputeProgressShares a whole percent
};

inline constexpr std::size_t kMaxPlanEntries = 100;

PlanEntry MakePlanEntry(const UpdateFileEntry& record);
// The file's own name: RemoteName without its last three characters + Extension.
QString LocalFileName(const PlanEntry& entry);
// Folder + RemoteName before its first full stop + "New." + Extension: MorvaneNew.exe.
QString StagingFileName(const PlanEntry& entry);
// Folder + the file's own name: the file that is replaced.
QString TargetFileName(const PlanEntry& entry);

// Rewrites every Share as its whole-percent part of the gauge, the parts adding up to 100:
// every entry but the last gets round(Share × 100 / total), halves to even, the last the rest.
// A negative size counts as zero; when the sizes add up to zero, the entries share alike.
void ComputeProgressShares(std::vector<PlanEntry>& plan);

// The files to download, in list order (step 3); complete before the download worker starts.
extern std::vector<PlanEntry> DownloadPlan;
inline int PlanCount()
{
    return static_cast<int>(DownloadPlan.size());
}

} // namespace wizard
