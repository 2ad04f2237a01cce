/*
 * Builds the single list of all families that callers such as forEachRow walk through families().
 * The list's order is the order in which those callers meet each family and its rows.
 */
#include "items/families.h"

std::span<const Family> families() {
    // A function-local static: it is filled on the first call, and every later call returns a span
    // over the same array. Each FamilyRows keeps only a pointer and a count, so the rows a family
    // names must outlive this array.
    static const Family list[] = {
        identificationFamily(),
        physicalBlockFamily(),
        physicalBlockDiagnosisFamily(),
        manufacturerFamily(),
        transducerBlockFamily(),
        makerFamily(),
        makerProcessFamily(),
        makerSensorFamily(),
        makerAccessFamily(),
        makerIdentificationFamily(),
        makerSystemConditionFamily(),
        makerDisplayFamily(),
        aiBlock1Family(),
        aiBlock2Family(),
        aiBlock3Family(),
        totalizerFamily(),
        dtmSupportFamily(),
        methodsFamily(),
        aiBlock1ViewsFamily(),
        aiBlock2ViewsFamily(),
        aiBlock3ViewsFamily(),
        totalizerViewsFamily(),
        transducerViewsFamily(),
        referenceCollectionsFamily(),
        makerRootMenusFamily(),
        makerStandardViewFamily(),
        specialistPagesFamily(),
        maintenancePagesFamily(),
        displayPagesFamily(),
        downloadUploadFamily(),
        standardMenusFamily(),
        adjustmentMenusFamily(),
    };
    // The span converts from the array, so its size always equals the number of entries above.
    return list;
}
