#include "tables/schoollife/TableBrv_Punition.h"

#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/schoollife/TableBrv_NaturePunition.h"
#include "tables/schoollife/TableBrv_ObjetDossier.h"
#include "tables/timetable/TableBrv_Matiere.h"

TLX_CLASS_IMPL(TXiPunition_Base)
TLX_CLASS_IMPL(TXiPunition)

TXiPunition_Base::TXiPunition_Base(const TypeTablesPunition& ATables) : FTables(ATables) {
    IndexEleveDate = DeclarerIndex(false, {u"NumeroEleve", u"DateDemande"});
    IndexNatureDate = DeclarerIndex(false, {u"NumeroNaturePunition", u"DateDemande"});
    IndexEleveNatureDate = DeclarerIndex(false, {u"NumeroEleve", u"NumeroNaturePunition", u"DateDemande"});
    IndexElevePlaceNature = DeclarerIndex(false, {u"NumeroEleve", u"PlaceDemandee", u"NumeroNaturePunition"});
    IndexLettreType = DeclarerIndex(false, {u"NumeroLettreType"});
    IndexMatiere = DeclarerIndex(false, {u"NumeroMatiere"});
    IndexObjetDossier = DeclarerIndex(false, {u"NumeroObjetDossier"});
    IndexPersonnelDemandeur = DeclarerIndex(false, {u"NumeroPersonnelDemandeur"});
    IndexProfesseurDemandeur = DeclarerIndex(false, {u"NumeroProfesseurDemandeur"});
    IndexSMSType = DeclarerIndex(false, {u"NumeroSMSType"});
}

void TXiPunition_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FTables.Eleves) DeclarerReferencement(u"NumeroEleve", FTables.Eleves, true);
    if (FTables.LettresTypes) DeclarerReferencement(u"NumeroLettreType", FTables.LettresTypes, true);
    if (FTables.Matieres) DeclarerReferencement(u"NumeroMatiere", FTables.Matieres, true);
    if (FTables.Natures) DeclarerReferencement(u"NumeroNaturePunition", FTables.Natures, false);
    if (FTables.ObjetsDossier) DeclarerReferencement(u"NumeroObjetDossier", FTables.ObjetsDossier, true);
    if (FTables.Personnels) DeclarerReferencement(u"NumeroPersonnelDemandeur", FTables.Personnels, true);
    if (FTables.Professeurs) DeclarerReferencement(u"NumeroProfesseurDemandeur", FTables.Professeurs, true);
    if (FTables.SMSTypes) DeclarerReferencement(u"NumeroSMSType", FTables.SMSTypes, true);
}

bool TXiPunition::ObjetDePunitionExigeDossier(uint32_t ANumero) const {
    TArticle<TypePunition>* article;
    return FTables.ObjetsDossier && TryGetArticle(ANumero, article) &&
           FTables.ObjetsDossier->ObjetExigeDossier(article->Contenu().NumeroObjetDossier);
}

std::vector<uint32_t> TXiPunition::ExclusionsDeCoursDEleveALaDate(uint32_t ANumeroEleve, TDate ADate) {
    const uint32_t nature = FTables.Natures ? FTables.Natures->NatureExclusionCours() : 0;
    if (nature == 0) return {};
    TypePunition cle{};
    cle.NumeroEleve = ANumeroEleve;
    cle.NumeroNaturePunition = nature;
    cle.DateDemande = ADate;
    return IndexEleveNatureDate->NumerosCorrespondants(cle, 3);
}

std::vector<uint32_t> TXiPunition::ExclusionsDeCoursDEleveSurIntervalle(uint32_t ANumeroEleve,
                                                                        uint32_t APlaceDe, uint32_t APlaceA) {
    const uint32_t nature = FTables.Natures ? FTables.Natures->NatureExclusionCours() : 0;
    if (nature == 0) return {};
    TypePunition cle{};
    cle.NumeroEleve = ANumeroEleve;
    cle.NumeroNaturePunition = nature;
    std::vector<uint32_t> resultat;
    for (uint32_t n : IndexEleveNatureDate->NumerosCorrespondants(cle, 2)) {
        const uint32_t place = GetArticleExistant(n)->Contenu().PlaceDemandee;
        if (place >= APlaceDe && place <= APlaceA) resultat.push_back(n);
    }
    return resultat;
}
