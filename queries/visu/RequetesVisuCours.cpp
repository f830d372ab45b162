#include "queries/visu/RequetesVisuCours.h"

#include "foundation/calendar/Domaine.h"
#include "foundation/text/ChainesRessources.h"
#include "queries/cours/RequetesCours.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

TLX_CLASS_IMPL(TRequetesVisuEtiquetteCours)
TLX_CLASS_IMPL(TRequetesVisuTlxCours)

TLX_RESOURCESTRING(RequetesVisuCours, RS_StatutEnseignement, u"Enseignement")
TLX_RESOURCESTRING(RequetesVisuCours, RS_StatutConseil, u"Conseil")
TLX_RESOURCESTRING(RequetesVisuCours, RS_StatutRemplacement, u"Remplacement")
TLX_RESOURCESTRING(RequetesVisuCours, RS_StatutAnnule, u"Annulé")
TLX_RESOURCESTRING(RequetesVisuCours, RS_StatutPermanence, u"Permanence")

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
