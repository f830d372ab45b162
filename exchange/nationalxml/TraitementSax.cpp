#include "exchange/nationalxml/TraitementSax.h"

TLX_CLASS_IMPL(ESaxParseException)
TLX_CLASS_IMPL(TTraitementSax)
TLX_CLASS_IMPL(TGestionnaireErreurSax)
TLX_CLASS_IMPL(TCompteurNoeuds)
TLX_CLASS_IMPL(TTrouveNoeudRacine)

void TTraitementSax::startElement(const String&, const TAttributsSax&) {
    ++FProfondeur;
}

void TTraitementSax::endElement(const String&) {
    --FProfondeur;
}

void TCompteurNoeuds::startElement(const String& ALocalName, const TAttributsSax& AAttributs) {
    TTraitementSax::startElement(ALocalName, AAttributs);
    Total += 1 + int32_t(AAttributs.size());
}

void TTrouveNoeudRacine::startElement(const String& ALocalName, const TAttributsSax& AAttributs) {
    TTraitementSax::startElement(ALocalName, AAttributs);
    NomRacine = ALocalName;
    throw EAbort(u"");
}
