#include "editor/model/LinkRecord.h"

int GetLinkType(const LinkRecord& link)
{
    // Tested first, so a record with both pointers counts as variable.
    if (link.var)
        return kLinkVariable;
    if (link.unit)
        return kLinkUnit;
    return kLinkUnbound;
}
