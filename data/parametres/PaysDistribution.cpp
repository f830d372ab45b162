#include "data/parametres/PaysDistribution.h"

#include <iterator>

namespace {

constexpr const char16_t* CodesPays[] = {u"fr", u"it", u"be", u"ch", u"ne", u"al", u"en", u"ar"};

} // namespace

TypePaysDistribution GetPaysDistribution() {
    return PAYSBAS;
}

String CodePaysDistribution(TypePaysDistribution APays) {
    const size_t rang = uint8_t(APays) & 0x7F;
    return rang < std::size(CodesPays) ? String(CodesPays[rang]) : String();
}

String CodePaysDistribution() {
    return CodePaysDistribution(GetPaysDistribution());
}
