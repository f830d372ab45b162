#include "tables/timetable/TableBrv_Sequence.h"

TLX_CLASS_IMPL(TXiSequence_Base)
TLX_CLASS_IMPL(TXiSequence)

TXiSequence_Base::TXiSequence_Base() { IndexCode = DeclarerIndex(true, {u"CodeSequence"}); }

uint32_t TXiSequence::SequenceDeCode(const String& ACode) {
    TypeSequencePlaces cle{};
    cle.CodeSequence = ACode;
    return IndexCode->ChercherPremier(cle, 1);
}
