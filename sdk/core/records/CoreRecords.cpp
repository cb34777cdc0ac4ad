#include "sdk/core/records/CoreRecords.h"

#include "sdk/core/records/JsonFields.h"

namespace Kp {
namespace {
bool IsBlank(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }
}  // namespace

UpdateInfo::UpdateFlags UpdateInfo::UpdateFlag() const {
    if (flag == "2") return UpdateFlags::Optional;
    if (flag == "1") return UpdateFlags::Force;
    return UpdateFlags::None;
}

bool UpdateInfo::CanUpdate() const { return UpdateFlag() != UpdateFlags::None && !IsBlank(version) && !IsBlank(downurl); }

std::string UpdateInfo::GetDownurl() const { return UpdateFlag() == UpdateFlags::None ? "" : downurl; }
std::string UpdateInfo::GetVersion() const { return UpdateFlag() == UpdateFlags::None ? "" : version; }
std::string UpdateInfo::ToString() const { return RecordText(*this); }
std::string SafeArea::ToString() const { return RecordText(*this); }
std::string GameSystemShareInfo::ToString() const { return RecordText(*this); }

}  // namespace Kp
