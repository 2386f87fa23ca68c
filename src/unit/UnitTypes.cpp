/*
 * Ties the unit's QML module to a function the program can call.
 */
#include "unit/UnitTypes.h"

#include "platform/ui/QmlModule.h"

VINDEMAR_QML_MODULE(Vindemar_Unit)

namespace vindemar {

void registerUnitTypes()
{
    VINDEMAR_KEEP_QML_MODULE(Vindemar_Unit);
}

} // namespace vindemar
