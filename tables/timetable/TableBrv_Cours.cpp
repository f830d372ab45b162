#include "tables/timetable/TableBrv_Cours.h"

#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_LibelleCours.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Modalite.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/timetable/TableBrv_Site.h"

TLX_CLASS_IMPL(TXiCours_Base)
TLX_CLASS_IMPL(TXiCours)

namespace {

template <class E>
bool DansEnumeration(E AValeur) {
    return int64_t(AValeur) >= int64_t(TEnumInfo<E>::Min) && int64_t(AValeur) <= int64_t(TEnumInfo<E>::Max);
}

bool EstPlace(TypeEtatCours AEtat) {
    return AEtat == Impose || AEtat == Pose;
}

} // namespace

bool TypeCours::EstValide() const {
    TypeChoixSemaine horsEnumeration = ChoixSemaine;
    horsEnumeration.Exclude(S1).Exclude(S2);
    return DansEnumeration(StatutCours) && DansEnumeration(Etat) && DansEnumeration(ModeRepartition) &&
           DansEnumeration(StatusExportationVarenta) && horsEnumeration.Empty();
}

TXiCours_Base::TXiCours_Base(TXiAlternance* AAlternances, TXiCalendrier* ACalendriers, TXiLibelleCours* ALibelles,
                             TXiMatiere* AMatieres, TXiModalite* AModalites, TXiPonderation* APonderations,
                             TXiSite* ASites)
    : FAlternances(AAlternances), FCalendriers(ACalendriers), FLibelles(ALibelles), FMatieres(AMatieres),
      FModalites(AModalites), FPonderations(APonderations), FSites(ASites) {
    IndexMatierePlace = DeclarerIndex(false, {u"NumeroMatiere", u"Place"});
    IndexPlaceMatiere = DeclarerIndex(false, {u"Place", u"NumeroMatiere"});
    IndexIdentTlx = DeclarerIndex(false, {u"IdentTlx"});
    IndexMatierePlaceDecroissante = DeclarerIndex(false, {u"NumeroMatiere", u"!Place"});
    IndexStatutPlace = DeclarerIndex(false, {u"StatutCours", u"Place"});
    IndexStatutEtat = DeclarerIndex(false, {u"StatutCours", u"!DansDomaine", u"!EstExtrait", u"Etat", u"Parente"});
    IndexStatutTri = DeclarerIndex(false, {u"StatutCours", u"!DansDomaine", u"!EstExtrait", u"ValeurTri1",
                                           u"ValeurTri2", u"NumeroCoursPere", u"Parente"});
    IndexServiceEVS = DeclarerIndex(false, {u"NumeroServiceEVS"});
    IndexStatutParente = DeclarerIndex(false, {u"StatutCours", u"Parente", u"NumeroCoursPere"});
    IndexStatutEchec = DeclarerIndex(
        false, {u"StatutCours", u"Parente", u"!DansDomaine", u"!EstExtrait", u"Etat", u"RaisonEchec"});
    IndexStatutTriPere =
        DeclarerIndex(false, {u"StatutCours", u"ValeurTri1", u"ValeurTri2", u"NumeroCoursPere", u"Parente"});
    IndexIdentifiant = DeclarerIndex(false, {u"IdentifiantCours", u"NumeroCalendrier"});
    IndexAlternance = DeclarerIndex(false, {u"NumeroAlternance"});
    IndexCalendrier = DeclarerIndex(false, {u"NumeroCalendrier"});
    IndexCoursPere = DeclarerIndex(false, {u"NumeroCoursPere"});
    IndexLibelle = DeclarerIndex(false, {u"NumeroLibelle"});
    IndexModalite = DeclarerIndex(false, {u"NumeroModalite"});
    IndexPonderation = DeclarerIndex(false, {u"NumeroPonderation"});
    IndexSite = DeclarerIndex(false, {u"NumeroSite"});
}

void TXiCours_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FAlternances) DeclarerReferencement(u"NumeroAlternance", FAlternances, false);
    if (FCalendriers) DeclarerReferencement(u"NumeroCalendrier", FCalendriers, true);
    DeclarerReferencement(u"NumeroCoursPere", this, true);
    if (FLibelles) DeclarerReferencement(u"NumeroLibelle", FLibelles, true);
    if (FMatieres) DeclarerReferencement(u"NumeroMatiere", FMatieres, false);
    if (FModalites) DeclarerReferencement(u"NumeroModalite", FModalites, false);
    if (FPonderations) DeclarerReferencement(u"NumeroPonderation", FPonderations, false);
    if (FSites) DeclarerReferencement(u"NumeroSite", FSites, true);
}

std::vector<uint32_t> TXiCours_Base::NumerosCoursFils(uint32_t APere) {
    TypeCours cle{};
    cle.StatutCours = EnseignementNormal;
    cle.Parente = CoursFils;
    cle.NumeroCoursPere = APere;
    return IndexStatutParente->NumerosCorrespondants(cle, 3);
}

std::vector<uint32_t> TXiCours_Base::NumerosCoursFilsOuCours(uint32_t ACours) {
    std::vector<uint32_t> fils = NumerosCoursFils(ACours);
    if (fils.empty()) fils.push_back(ACours);
    return fils;
}

TypeEnsembleCardinal TXiCours_Base::NumerosCoursFreres(uint32_t ACours) {
    TypeEnsembleCardinal freres;
    TArticle<TypeCours>* article;
    if (!TryGetArticle(ACours, article) || article->Contenu().Parente != CoursFils) return freres;
    freres.AddNotSorted(NumerosCoursFils(article->Contenu().NumeroCoursPere));
    freres.Remove(ACours);
    return freres;
}

std::vector<uint32_t> TXiCours_Base::NumerosCoursEnseignementNormal() {
    return NumerosParChamp(IndexStatutEtat, &TypeCours::StatutCours, EnseignementNormal);
}

std::vector<uint32_t> TXiCours_Base::NumerosCoursDuStatut(TypeStatutCours AStatut) {
    return NumerosParChamp(IndexStatutParente, &TypeCours::StatutCours, AStatut);
}

std::vector<uint32_t> TXiCours_Base::NumerosCoursDesStatuts(TypeEnsembleStatut AStatuts) {
    std::vector<uint32_t> numeros;
    for (int64_t s = TEnumInfo<TypeStatutCours>::Min; s <= int64_t(TEnumInfo<TypeStatutCours>::Max); ++s) {
        if (!AStatuts.Contains(TypeStatutCours(s))) continue;
        const std::vector<uint32_t> duStatut = NumerosCoursDuStatut(TypeStatutCours(s));
        numeros.insert(numeros.end(), duStatut.begin(), duStatut.end());
    }
    return numeros;
}

std::vector<uint32_t> TXiCours_Base::NumerosCoursParIdentifiantEtCalendrier(uint32_t AIdentifiant,
                                                                           uint32_t ACalendrier) {
    TypeCours cle{};
    cle.IdentifiantCours = AIdentifiant;
    cle.NumeroCalendrier = ACalendrier;
    return IndexIdentifiant->NumerosCorrespondants(cle, 2);
}

int32_t TXiCours_Base::NombreCoursHorsFils(TypeStatutCours AStatut) {
    TypeCours cle{};
    cle.StatutCours = AStatut;
    const int32_t tous = IndexStatutParente->NombreCorrespondants(cle, 1);
    if (tous == 0) return 0;
    cle.Parente = CoursFils;
    return tous - IndexStatutParente->NombreCorrespondants(cle, 2);
}

void TXiCours_Base::LireCoursPere(uint32_t N, TypeCours& APere) const {
    LireArticle(GetArticle(N, 2)->Contenu().NumeroCoursPere, APere);
}

bool TXiCours_Base::EstCoEnseignementSimple(uint32_t N) const {
    TArticle<TypeCours>* article;
    return TryGetArticle(N, article) && article->Contenu().EstUnCoursDeCoEnseignement();
}

uint32_t TXiCours_Base::PlaceEffective(const TypeCours& ACours) const {
    if (ACours.Parente != CoursFils) return ACours.Place;
    const TypeCours& pere = GetArticleExistant(ACours.NumeroCoursPere)->Contenu();
    // An unplaced father's children have no place of their own yet.
    return EstPlace(pere.Etat) ? ACours.Place + pere.Place : pere.Place;
}

void TXiCours_Base::GetPlaceEtDuree(uint32_t N, TypePlaceEtDuree& APlaceEtDuree) const {
    TArticle<TypeCours>* article;
    if (!TryGetArticle(N, article)) {
        APlaceEtDuree.Vider();
        return;
    }
    const TypeCours& cours = article->Contenu();
    APlaceEtDuree = InitPlaceEtDuree(PlaceEffective(cours), cours.Duree, cours.Periode, cours.DomaineCours);
}

TypeEtatCours TXiCours_Base::EtatEffectif(uint32_t N) const {
    // Families have two levels; the bound only stops a walk over a corrupted family.
    for (uint32_t pas = 0; pas <= NombreArticles(); ++pas) {
        TArticle<TypeCours>* article;
        if (!TryGetArticle(N, article)) return EnEchec;
        const TypeCours& cours = article->Contenu();
        if (cours.Parente != CoursFils || cours.NumeroCoursPere == N) return cours.Etat;
        N = cours.NumeroCoursPere;
    }
    return EnEchec;
}

bool TXiCours_Base::EstAnnulableSurDomaine(uint32_t N, const TypeDomaine& ADomaine) const {
    TArticle<TypeCours>* article;
    if (!TryGetArticle(N, article)) return false;
    const TypeCours& cours = article->Contenu();
    if (cours.StatutCours != EnseignementNormal || !EstPlace(cours.Etat) || cours.Parente == CoursPere) return false;
    return ADomaine <= cours.DomaineCours;
}

std::vector<uint32_t> TXiCours_Base::NumerosCoursFilsChevauchants(uint32_t N) {
    std::vector<uint32_t> chevauchants;
    TypeCours cours;
    if (!TryLireArticle(N, cours) || cours.Parente != CoursFils) return chevauchants;
    const uint32_t fin = cours.Place + cours.Duree - 1;
    for (uint32_t frere : NumerosCoursFils(cours.NumeroCoursPere)) {
        if (frere == N) continue;
        const TypeCours& autre = GetArticleExistant(frere)->Contenu();
        const uint32_t finAutre = autre.Place + autre.Duree - 1;
        const bool semainesCompatibles =
            autre.Periode == SemaineAB || cours.Periode == SemaineAB || autre.Periode == cours.Periode;
        if (autre.Place <= fin && finAutre >= cours.Place && semainesCompatibles) chevauchants.push_back(frere);
    }
    return chevauchants;
}

bool TXiCours_Base::IdentifiantEtCalendrierIndexes(uint32_t N) {
    const TypeCours& cours = GetArticleExistant(N)->Contenu();
    TParcoursIndex<TypeCours> parcours = IndexIdentifiant->ParcoursDepuisCle(cours);
    return parcours.Suivant() && parcours.Article().IdentifiantCours == cours.IdentifiantCours &&
           parcours.Article().NumeroCalendrier == cours.NumeroCalendrier;
}

TypeEnsembleChampsCours TXiCours_Base::ChampsModifies(const TypeCours& A, const TypeCours& B) {
    TypeEnsembleChampsCours champs;
    auto noter = [&](bool ADifferent, TypeChampCours AChamp) {
        if (ADifferent) champs.Include(AChamp);
    };
    noter(A.Ident != B.Ident, CC_Ident);
    noter(A.StatutCours != B.StatutCours, CC_StatutCours);
    noter(!(A.ChoixSemaine == B.ChoixSemaine), CC_ChoixSemaine);
    noter(!(A.DomaineCours == B.DomaineCours), CC_DomaineCours);
    noter(!(A.DomainePotentiel == B.DomainePotentiel), CC_DomainePotentiel);
    noter(A.Place != B.Place, CC_Place);
    noter(A.Duree != B.Duree, CC_Duree);
    noter(A.NumeroLibelle != B.NumeroLibelle, CC_NumeroLibelle);
    noter(A.Etat != B.Etat, CC_Etat);
    noter(A.Periode != B.Periode, CC_Periode);
    noter(A.RaisonEchec != B.RaisonEchec, CC_RaisonEchec);
    noter(A.ModeRepartition != B.ModeRepartition, CC_ModeRepartition);
    noter(A.ModeRepartitionReel != B.ModeRepartitionReel, CC_ModeRepartitionReel);
    noter(A.Parente != B.Parente, CC_Parente);
    noter(A.IdentifiantCours != B.IdentifiantCours, CC_IdentifiantCours);
    noter(A.ModaliteDElection != B.ModaliteDElection, CC_ModaliteDElection);
    noter(A.AvecInterClasse != B.AvecInterClasse, CC_AvecInterClasse);
    noter(!(A.InfosCours == B.InfosCours), CC_InfosCours);
    noter(A.DerniereModif.Valeur != B.DerniereModif.Valeur, CC_DerniereModif);
    noter(A.Fractionnable != B.Fractionnable, CC_Fractionnable);
    noter(A.NumeroMatiere != B.NumeroMatiere, CC_NumeroMatiere);
    noter(A.NumeroSite != B.NumeroSite, CC_NumeroSite);
    noter(A.NumeroPonderation != B.NumeroPonderation, CC_NumeroPonderation);
    noter(A.NumeroAlternance != B.NumeroAlternance, CC_NumeroAlternance);
    noter(A.NumeroModalite != B.NumeroModalite, CC_NumeroModalite);
    noter(A.NumeroCalendrier != B.NumeroCalendrier, CC_NumeroCalendrier);
    noter(A.CoursFilsVolatiles != B.CoursFilsVolatiles, CC_CoursFilsVolatiles);
    noter(A.StatusExportationVarenta != B.StatusExportationVarenta, CC_StatusExportationVarenta);
    noter(A.CoEnseignement != B.CoEnseignement, CC_CoEnseignement);
    noter(A.PersonnaliseForce != B.PersonnaliseForce, CC_PersonnaliseForce);
    noter(!(A.ImpressionMonoBloc == B.ImpressionMonoBloc), CC_ImpressionMonoBloc);
    noter(A.ImpressionSeancesProfs != B.ImpressionSeancesProfs, CC_ImpressionSeancesProfs);
    noter(A.VerrouJaune != B.VerrouJaune, CC_VerrouJaune);
    return champs;
}

void TXiCours::RemplirArticleDefaut(TypeCours& ARecord) {
    TXiCours_Base::RemplirArticleDefaut(ARecord);
    if (FMatieres) ARecord.NumeroMatiere = FMatieres->NumeroMatiereVide();
    if (FPonderations) ARecord.NumeroPonderation = FPonderations->NumeroPonderationStandard();
    if (FAlternances) ARecord.NumeroAlternance = FAlternances->NumeroAlternancePredefinie(OCA_Vide);
    if (FModalites) ARecord.NumeroModalite = FModalites->NumeroModaliteCG();
}

uint32_t TXiCours::Inserer(const void* ARecord) {
    const uint32_t numero = TXiCours_Base::Inserer(ARecord);
    if (numero != 0) NoterIdentifiantCours(static_cast<const TypeCours*>(ARecord)->IdentifiantCours);
    return numero;
}

bool TXiCours::Remplacer(uint32_t ANumero, const void* ARecord) {
    const bool fait = TXiCours_Base::Remplacer(ANumero, ARecord);
    if (fait) NoterIdentifiantCours(static_cast<const TypeCours*>(ARecord)->IdentifiantCours);
    return fait;
}
