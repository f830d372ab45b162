#include "tables/schoollife/TableBrv_ConvocationVieScolaire.h"

#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/schoollife/TableBrv_ObjetDossier.h"

TLX_CLASS_IMPL(TXiConvocationVieScolaire_Base)
TLX_CLASS_IMPL(TXiConvocationVieScolaire)

TXiConvocationVieScolaire_Base::TXiConvocationVieScolaire_Base(TXiEleve* AEleves, TXiObjetDossier* AObjets,
                                                               TXiPersonnel* APersonnels)
    : FEleves(AEleves), FObjets(AObjets), FPersonnels(APersonnels) {
    IndexDateEleve = DeclarerIndex(false, {u"DTConvocation", u"NumeroEleve"});
    IndexEleve = DeclarerIndex(false, {u"NumeroEleve"});
    IndexObjetDossier = DeclarerIndex(false, {u"NumeroObjetDossier"});
    IndexIndividu = DeclarerIndex(false, {u"GenreIndividu", u"NumeroIndividu"});
}

void TXiConvocationVieScolaire_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FEleves) DeclarerReferencement(u"NumeroEleve", FEleves, false);
    if (FObjets) DeclarerReferencement(u"NumeroObjetDossier", FObjets, true);
    DeclarerReferencementParGenre<TypeGenreIndividu>(u"NumeroIndividu", u"GenreIndividu", true);
}

std::vector<uint32_t> TXiConvocationVieScolaire::ConvocationsDePersonnel(uint32_t ANumeroPersonnel) {
    TypeConvocationVieScolaire cle{};
    cle.GenreIndividu = tGI_Personnel;
    cle.NumeroIndividu = ANumeroPersonnel;
    return IndexIndividu->NumerosCorrespondants(cle, 2);
}
