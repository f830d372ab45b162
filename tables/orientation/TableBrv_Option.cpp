#include "tables/orientation/TableBrv_Option.h"

TLX_CLASS_IMPL(TXiOption_Base)
TLX_CLASS_IMPL(TXiOption)

TXiOption_Base::TXiOption_Base() {
    IndexOptions = DeclarerIndex(true, {u"Option1", u"Option2", u"Option3"});
}

uint32_t TXiOption::ChercherOption(const String& AOption1, const String& AOption2, const String& AOption3) {
    TypeOption cle{};
    cle.Option1 = AOption1;
    cle.Option2 = AOption2;
    cle.Option3 = AOption3;
    return IndexOptions->Chercher(cle);
}
