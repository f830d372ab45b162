#include "tables/timetable/TableBrv_Modalite.h"

#include "tables/mirrors/TableBrv_ModaliteGEP.h"
#include "tables/pattern/NumerosReserves.h"

TLX_CLASS_IMPL(TXiModalite_Base)
TLX_CLASS_IMPL(TXiModalite)

TXiModalite_Base::TXiModalite_Base(TXiModaliteGEP* AModalitesGEP) : FModalitesGEP(AModalitesGEP) {
    IndexCode = DeclarerIndex(true, {u"Code"});
    IndexModaliteGEP = DeclarerIndex(false, {u"NumeroModaliteGEP"});
    IndexOrigine = DeclarerIndexFiltre({u"OrigineCreation"});
}

void TXiModalite_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FModalitesGEP) DeclarerReferencement(u"NumeroModaliteGEP", FModalitesGEP, true);
}

TXiModalite::TXiModalite(TXiModaliteGEP* AModalitesGEP) : TXiModalite_Base(AModalitesGEP) {
    SuivreNumerosReserves(this, {&FNumeroModaliteVide, &FNumeroModaliteCG});
}

void TXiModalite::Vider() {
    TXiModalite_Base::Vider();
    FNumeroModaliteVide = 0;
    FNumeroModaliteCG = 0;
}

void TXiModalite::TrouverOuCreerPredefinies(bool ARechercheSeule) {
    TypeModalite vide{};
    const uint32_t numeroVide =
        TrouverOuCreerParOrigine(*this, IndexOrigine, IndexCode, vide, OCMod_Vide, ARechercheSeule);
    TypeModalite cg{0, OCMod_Utilisateur, 0, CodeCoEnseignement(), String()};
    const uint32_t numeroCG =
        TrouverOuCreerParOrigine(*this, IndexOrigine, IndexCode, cg, OCMod_Pre_CG, ARechercheSeule);
    OuvrirNiveauSiDemande();
    FNumeroModaliteVide = numeroVide;
    FNumeroModaliteCG = numeroCG;
}

String TXiModalite::CodeCoEnseignement() {
    return u"CG";
}

uint32_t TXiModalite::ChercherModaliteParCode(const String& ACode) {
    TypeModalite cle{};
    cle.Code = ACode;
    return IndexCode->Chercher(cle);
}

uint32_t TXiModalite::ChercherModaliteDuGEP(uint32_t AModaliteGEP) {
    TypeModalite cle{};
    cle.NumeroModaliteGEP = AModaliteGEP;
    return IndexModaliteGEP->ChercherPremier(cle);
}

uint32_t TXiModalite::NumeroModaliteDeLOrigine(TypeOrigineCreationModalite AOrigine) {
    return AOrigine == OCMod_Utilisateur ? 0 : ChercherParOrigine(IndexOrigine, AOrigine);
}
