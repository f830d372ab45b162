#include "tables/remaining/TableCP_SourceImportAuto.h"

TLX_CLASS_IMPL(TXiSourceImportAuto_Base)
TLX_CLASS_IMPL(TXiSourceImportAuto)

TXiSourceImportAuto_Base::TXiSourceImportAuto_Base() {
    IndexTypeSansErreurDate = DeclarerIndex(true, {u"TypeDonnees", u"SansErreur", u"!DateDImport"});
}
