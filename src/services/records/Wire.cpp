#include "services/records/Wire.h"

#include "platform/core/DeploymentSettings.h"
#include "services/records/Account.h"
#include "services/records/Group.h"
#include "services/records/Score.h"

namespace vindemar {

namespace {

template <typename R>
std::shared_ptr<Record> create()
{
    return std::make_shared<R>();
}

constexpr std::pair<const char*, std::shared_ptr<Record> (*)()> RecordClasses[] = {
    {"User", create<User>},
    {"Group", create<Group>},
    {"Account", create<Account>},
    {"Title", create<content::Title>},
    {"Course", create<content::Course>},
    {"Unit", create<content::Unit>},
    {"Exercise", create<content::Exercise>},
    {"Score", create<Score>},
    {"ExerciseMark", create<ExerciseMark>},
};

} // namespace

QString wireTypeName(const QString& className)
{
    const QString configured = DeploymentSettings::current().value("wireTypes", className);
    return configured.isEmpty() ? "vindemar." + className : configured;
}

std::shared_ptr<Record> readRecord(const amf::Value& value)
{
    const QString type = value.object().shortType();
    for (const auto& [className, createRecord] : RecordClasses) {
        if (type == className || type == wireTypeName(className).section(u'.', -1)) {
            auto record = createRecord();
            record->readMembers(value.object());
            return record;
        }
    }
    throw ShapeError();
}

} // namespace vindemar
