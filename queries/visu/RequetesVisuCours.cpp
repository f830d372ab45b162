#include "queries/visu/RequetesVisuCours.h"

#include "foundation/calendar/Domaine.h"
#include "foundation/text/ChainesRessources.h"
#include "queries/absences/RequetesAbsenceRessource.h"
#include "queries/cours/RequetesCours.h"
#include "queries/visu/RequetesVisuIndividus.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_EtiquetteCours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationCoursSubstitut.h"

TLX_CLASS_IMPL(TRequetesVisuEtiquetteCours)
TLX_CLASS_IMPL(TRequetesVisuTlxCours)

TLX_RESOURCESTRING(RequetesVisuCours, RS_StatutEnseignement, u"Enseignement")
TLX_RESOURCESTRING(RequetesVisuCours, RS_StatutConseil, u"Conseil")
TLX_RESOURCESTRING(RequetesVisuCours, RS_StatutRemplacement, u"Remplacement")
TLX_RESOURCESTRING(RequetesVisuCours, RS_StatutAnnule, u"Annulé")
TLX_RESOURCESTRING(RequetesVisuCours, RS_StatutPermanence, u"Permanence")
TLX_RESOURCESTRING(RequetesVisuCours, RS_AbsencesDeProfesseur, u"Absences de professeur")
TLX_RESOURCESTRING(RequetesVisuCours, RS_RemplacementDe, u"Remplacement de %s")

namespace {

// Label kinds: the creation origins of the predefined labels.
constexpr uint8_t KAucun = OCEC_Utilisateur;
constexpr uint8_t KAbsenceClasse = OCEC_Pre_AbsenceClasse;
constexpr uint8_t KAnnuleParConseil = OCEC_Pre_AnnuleParConseil;
constexpr uint8_t KAnnule = OCEC_Pre_Annule;
constexpr uint8_t KDeplace = OCEC_Pre_Deplace;
constexpr uint8_t KExceptionnel = OCEC_Pre_Exceptionnel;
constexpr uint8_t KMaintenu = OCEC_Pre_Maintenu;
constexpr uint8_t KModifie = OCEC_Pre_Modifie;
constexpr uint8_t KPermanence = OCEC_Pre_Permanence;
constexpr uint8_t KRemplacement = OCEC_Pre_Remplacement;
constexpr uint8_t KATraiter = OCEC_Pre_ATraiter;
constexpr uint8_t KChangementSalle = OCEC_Pre_ChangementSalle;

constexpr TypeGenresRessource CTousGenresRessource{Professeur, Groupe, Classe, PartieDivision, Salle};

} // namespace

String TRequetesVisuEtiquetteCours::LibelleEtiquetteCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                                          bool ADetaille) const {
    TypeCours cours{};
    if (ACours == 0 || !FRecus.Cours->TryLireArticle(ACours, cours)) return {};
    bool plusieursMotifs = false;
    uint8_t genre = KAucun;
    switch (cours.StatutCours) {
    case EnseignementNormal:
        genre = GenreEtiquetteCoursNormal(ACours, ADomaine, plusieursMotifs);
        break;
    case ConseilDeClasse:
        break;
    case EnseignementRemplacement:
        if (FRecus.Substituts->CoursEstTouche(ACours, ADomaine, CCausesConseils)) {
            genre = KAnnuleParConseil;
        } else {
            const TypeDifferencesSubstitut drapeaux = FRecus.Substituts->DifferencesSubstitut(ACours, ADomaine);
            genre = GenreEtiquetteRemplacement(drapeaux, TRequetesSubstituts::GenreDeSubstitut(drapeaux), ADetaille);
            if (genre == KRemplacement && drapeaux.Contains(dsElevesCommuns)) {
                String texte = LibelleRemplacementDeProfs(ACours, ADomaine, ADetaille);
                if (!texte.empty()) return texte;
            }
        }
        break;
    case EnseignementAnnule:
        genre = KAnnule;
        break;
    case EnseignementPermanence:
        genre = KPermanence;
        break;
    }
    if (genre == KAucun && plusieursMotifs) return RS_AbsencesDeProfesseur;
    return LibelleDuGenre(genre);
}

uint8_t TRequetesVisuEtiquetteCours::GenreEtiquetteRemplacement(TypeDifferencesSubstitut ADrapeaux,
                                                                TypeGenreSubstitut AGenre, bool ADetaille) {
    switch (AGenre) {
    case gsIdentique:
        return KATraiter;
    case gsReduit:
        return KMaintenu;
    case gsDeplace:
        return KDeplace;
    case gsDeplaceAutreDuree:
        return KModifie;
    case gsSansCoursNormal:
        return KExceptionnel;
    case gsMemesElevesMemesPlaces:
    case gsMemesElevesAutresPlaces:
    case gsInclus:
        break;
    default:
        return KModifie;
    }
    if (ADetaille && ADrapeaux.Contains(dsMemesEleves) && !ADrapeaux.Contains(dsProfsInclus)) return KRemplacement;
    if (AGenre == gsInclus) return KMaintenu;
    if (ADrapeaux.Contains(dsMemesSalles) || ADrapeaux.Contains(dsSallesIncluses)) return KRemplacement;
    if (AGenre == gsMemesElevesAutresPlaces) return KModifie;
    if (ADrapeaux.Contains(dsMemesProfs) && ADrapeaux.Contains(dsMemesEleves)) return KChangementSalle;
    return KModifie;
}

uint8_t TRequetesVisuEtiquetteCours::GenreEtiquetteCoursNormal(uint32_t ACours, const TypeDomaine& ADomaine,
                                                               bool& APlusieursMotifs) const {
    if (FRecus.Substituts->CoursEstTouche(ACours, ADomaine, {cacManuelle})) return KAnnule;
    TypeDomaine semainesAbsences;
    const std::vector<uint32_t> absences =
        FRecus.Annulations->AbsencesDuCoursSurDomaine(ACours, ADomaine, CTousGenresRessource, semainesAbsences);
    const bool autresCauses =
        !(FRecus.Annulations->DomaineAnnuleDuCours(ACours, {cacPourFairePlace, cacTemporaire}) * ADomaine).EstVide();
    if (autresCauses) return absences.empty() ? KAbsenceClasse : KAnnule;
    if (!absences.empty()) {
        if (FRecus.AbsencesRessource->MemeMotif(absences))
            return TXiEtiquetteCours::OrigineEtiquetteDuStatutMotif(
                FRecus.RequetesAbsenceRessource->StatutMotifDeLAbsence(absences.front()));
        APlusieursMotifs = true;
        return KAucun;
    }
    if (FRecus.Substituts->CoursEstTouche(ACours, ADomaine, CCausesConseils)) return KAnnuleParConseil;
    if (FRecus.Substituts->CoursEstTouche(ACours, ADomaine, CToutesCausesAnnulation)) return KAnnule;
    return KAucun;
}

String TRequetesVisuEtiquetteCours::LibelleRemplacementDeProfs(uint32_t ACours, const TypeDomaine& ADomaine,
                                                               bool ADetaille) const {
    const TypeEnsembleCardinal remplaces = FRecus.Substituts->ProfsRemplacesDuSubstitut(ACours, ADomaine);
    if (remplaces.Count() == 0 ||
        FRecus.RelationsRessource->NumerosRelationsDuCoursParGenreSurDomaine(ACours, Professeur, ADomaine).empty())
        return {};
    if (ADetaille) {
        String noms;
        bool premier = true;
        for (uint32_t professeur : remplaces) {
            if (!premier) noms += u", ";
            premier = false;
            noms += FRecus.VisuProfesseur->LibelleProfesseur(professeur, MNP_Nom_IPrenom);
        }
        return Format(String(RS_RemplacementDe), noms);
    }
    const std::vector<uint32_t> normaux = FRecus.RelationsSubstitut->NumerosCoursNormauxDuSubstitut(ACours);
    TypeCours normal{};
    if (normaux.size() == 1 && FRecus.Cours->TryLireArticle(normaux.front(), normal) &&
        normal.Parente == CoursSimple && normal.StatutCours == EnseignementNormal && normal.CoEnseignement)
        return LibelleDuGenre(KMaintenu);
    return {};
}

String TRequetesVisuEtiquetteCours::LibelleDuGenre(uint8_t AGenre) const {
    return FRecus.Etiquettes->GetRaisonStd(TypeOrigineCreationEtiquetteCours(AGenre));
}

uint8_t TRequetesVisuTlxCours::EtatAffichageCours(uint32_t ANumero) const {
    TypeCours cours{};
    if (ANumero == 0 || !FCours->TryLireArticle(ANumero, cours)) return 0;
    if (cours.Parente == CoursFils &&
        (cours.NumeroCoursPere == 0 || !FCours->TryLireArticle(cours.NumeroCoursPere, cours)))
        return 0;
    switch (cours.Etat) {
    case EnEchec:
        return 0;
    case Impose:
        return 4;
    case Pose:
        return cours.VerrouJaune ? 3 : 2;
    case APoser:
        return 1;
    }
    return 0;
}

String TRequetesVisuTlxCours::LibelleStatutCours(TypeStatutCours AStatut) {
    switch (AStatut) {
    case EnseignementNormal:
        return RS_StatutEnseignement;
    case ConseilDeClasse:
        return RS_StatutConseil;
    case EnseignementRemplacement:
        return RS_StatutRemplacement;
    case EnseignementAnnule:
        return RS_StatutAnnule;
    case EnseignementPermanence:
        return RS_StatutPermanence;
    }
    return u"??";
}

uint8_t TRequetesVisuTlxCours::GenreOccupationCours(uint32_t ANumero) const {
    TypeCours cours{};
    if (ANumero == 0 || !FCours->TryLireArticle(ANumero, cours) || cours.Parente != CoursPere) return 0;
    bool professeurSansGroupe = false;
    TypeRelationCoursRessource lien{};
    for (uint32_t numero :
         FRelations->NumerosRelationsDuCoursParGenreSurDomaine(ANumero, Professeur, CDomainePlein))
        if (FRelations->TryLireArticle(numero, lien) && lien.NomGroupe.empty()) professeurSansGroupe = true;
    if (!professeurSansGroupe) return 3;
    const TypeTableauDeRessources ressources = FRelations->RessourcesDuCoursParGenre(ANumero, CDomainePlein);
    const bool avecClassesOuGroupes = ressources[Classe].Count() != 0 || ressources[Groupe].Count() != 0;
    if (!avecClassesOuGroupes) return ressources[PartieDivision].Count() != 0 ? 2 : 1;
    return FRequetesCours->CoursAvecPartieHorsDedoublement(ANumero, CDomainePlein) ? 1 : 2;
}
