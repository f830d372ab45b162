#include "tables/timetable/TableBrv_EtiquetteCours.h"

#include "data/xi/EnsembleNumerosArticles.h"

TLX_CLASS_IMPL(TXiEtiquetteCours_Base)
TLX_CLASS_IMPL(TXiEtiquetteCours)

namespace {
// The default texts of the predefined tags, in origin order: reason, the teachers', classes' and
// rooms' texts (the groups' and class parts' are empty), code.
const struct {
    const char16_t* Raison;
    const char16_t* Professeur;
    const char16_t* Classe;
    const char16_t* Salle;
    const char16_t* Code;
} EtiquettesPredefinies[TXiEtiquetteCours::NombreEtiquettesPredefinies] = {
    {u"motif administratif", u"Abs administrative", u"Prof. absent", u"Prof. absent", u"AB"},
    {u"motif personnel", u"Abs personnelle", u"Prof. absent", u"Prof. absent", u"AB"},
    {u"motif accompagnateur", u"Accompagnement", u"Prof. absent", u"Prof. absent", u"AB"},
    {u"Absence de classe", u"Classe absente", u"Absente", u"Classe absente", u"AB"},
    {u"Conseil de classe", u"Conseil de classe", u"Conseil de classe", u"Conseil de classe", u"CC"},
    {u"Annulation de séance", u"Cours annulé", u"Cours annulé", u"Cours annulé", u"CA"},
    {u"Déplacement de séance", u"Cours déplacé", u"Cours déplacé", u"Cours déplacé", u"DP"},
    {u"Création d'une séance", u"Exceptionnel", u"Exceptionnel", u"Exceptionnel", u"EX"},
    {u"Maintien de séance", u"Cours maintenu", u"Cours maintenu", u"Cours maintenu", u"MN"},
    {u"Modification de séance", u"Cours modifié", u"Cours modifié", u"Cours modifié", u"MD"},
    {u"Permanence", u"Permanence", u"Permanence", u"Permanence", u"PM"},
    {u"Remplacement", u"Remplacement", u"Remplacement", u"Remplacement", u"RP"},
    {u"Autres", u"", u"", u"", u""},
    {u"Reporté", u"Reporté", u"Reporté", u"Reporté", u"RT"},
    {u"Report", u"Report", u"Report", u"Report", u"RT"},
    {u"Réservation de salle", u"Réservation de salle", u"Réservation de salle", u"Réservation de salle",
     u"RS"},
    {u"Changement de salle", u"Changement de salle", u"Changement de salle", u"Changement de salle", u"CS"},
};
} // namespace

TXiEtiquetteCours_Base::TXiEtiquetteCours_Base() {
    IndexRaison = DeclarerIndex(true, {u"Raison"});
    IndexOrigine = DeclarerIndexFiltre({u"OrigineCreation"});
}

TXiEtiquetteCours::TXiEtiquetteCours() : FEtiquettesProtegees(new TEnsembleNumerosArticles(this)) {}

bool TXiEtiquetteCours::EstSupprimable(uint32_t ANumero) {
    return !FEtiquettesProtegees->Contains(ANumero);
}

void TXiEtiquetteCours::ProtegerEtiquette(uint32_t ANumero) {
    OuvrirNiveauSiDemande();
    FEtiquettesProtegees->Add(ANumero);
}

uint32_t TXiEtiquetteCours::GetNumeroStd(TypeOrigineCreationEtiquetteCours AOrigine) {
    return AOrigine == OCEC_Utilisateur ? 0 : ChercherParOrigine(IndexOrigine, AOrigine);
}

String TXiEtiquetteCours::GetRaisonStd(TypeOrigineCreationEtiquetteCours AOrigine) {
    return GetRaison(GetNumeroStd(AOrigine));
}

String TXiEtiquetteCours::GetLibelleStdDuGenre(TypeOrigineCreationEtiquetteCours AOrigine,
                                               TypeGenreRessource AGenre) {
    return GetLibelleDuGenre(GetNumeroStd(AOrigine), AGenre);
}

void TXiEtiquetteCours::TextesPredefinis(TypeOrigineCreationEtiquetteCours AOrigine,
                                         TypeEtiquetteCours& AEtiquette) {
    if (AOrigine == OCEC_Utilisateur || AOrigine > NombreEtiquettesPredefinies) return;
    const auto& e = EtiquettesPredefinies[AOrigine - 1];
    AEtiquette.OrigineCreation = AOrigine;
    AEtiquette.Raison = e.Raison;
    AEtiquette.Code = e.Code;
    AEtiquette.Libelles[Professeur] = e.Professeur;
    AEtiquette.Libelles[Classe] = e.Classe;
    AEtiquette.Libelles[Salle] = e.Salle;
}

TypeOrigineCreationEtiquetteCours TXiEtiquetteCours::OrigineEtiquetteDuStatutMotif(TypeStatutMotif AStatut) {
    switch (AStatut) {
    case Administratif:
        return OCEC_Pre_AbsProfMotifAdmn;
    case Personnel:
        return OCEC_Pre_AbsProfMotifPerso;
    case Accompagnateur:
        return OCEC_Pre_AbsProfMotifAcc;
    case AbsEleve:
        return OCEC_Pre_AbsenceClasse;
    default:
        return OCEC_Pre_ATraiter;
    }
}

void TXiEtiquetteCours::TrouverOuCreerEtiquettesPredefinies(bool ARechercheSeule, bool AChargementBase) {
    for (uint32_t i = 0; i < NombreEtiquettesPredefinies; ++i) {
        const auto& e = EtiquettesPredefinies[i];
        const auto origine = TypeOrigineCreationEtiquetteCours(i + 1);
        uint32_t numero = GetNumeroStd(origine);
        if (numero != 0) {
            TypeEtiquetteCours etiquette;
            LireArticle(numero, etiquette);
            if (!AChargementBase && !ARechercheSeule && etiquette.Raison != e.Raison) {
                etiquette.Raison = e.Raison;
                ModifierArticle(numero, etiquette);
            }
        } else {
            TypeEtiquetteCours modele{};
            modele.Raison = e.Raison;
            modele.Code = e.Code;
            modele.Libelles[Professeur] = e.Professeur;
            modele.Libelles[Classe] = e.Classe;
            modele.Libelles[Salle] = e.Salle;
            numero =
                TrouverOuCreerParOrigine(*this, IndexOrigine, IndexRaison, modele, origine, ARechercheSeule);
        }
        if (numero != 0) ProtegerEtiquette(numero);
    }
}
