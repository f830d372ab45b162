#include "queries/cahierdetexte/RequetesCahierDeTexte.h"

#include "tables/homework/TableBrv_ContenuDeCours.h"
#include "tables/homework/TableBrv_DossierProgression.h"
#include "tables/homework/TableBrv_RelationDossierProgression.h"
#include "tables/homework/TableBrv_RelationDossierProgressionElement.h"

TLX_CLASS_IMPL(TRequetesCahierDeTexte)

void TRequetesCahierDeTexte::TitreDuContenuDeCours(uint32_t AContenu, int32_t AForme, String& ATitre) const {
    ATitre = String();
    TypeContenuDeCours contenu;
    if (!FContenus->TryLireArticle(AContenu, contenu)) return;
    ATitre = contenu.Titre;
    if (AForme != 1 && AForme != 2) return;

    TypeRelationDossierProgressionElement lien;
    TypeDossierProgression dossier;
    if (!FRelationsDossierElement->TryLireArticle(
            FRelationsDossierElement->PremiereRelationDeLElement(AContenu, tGECDT_ContenuDeCours), lien) ||
        !FDossiers->TryLireArticle(lien.NumeroDossierProgression, dossier))
        return;
    if (!dossier.Titre.empty()) ATitre = dossier.Titre + u" : " + contenu.Titre;
    if (AForme != 2) return;

    TypeRelationDossierProgression lienPere;
    TypeDossierProgression pere;
    if (FRelationsDossiers->TryLireArticle(FRelationsDossiers->RelationDuFils(lien.NumeroDossierProgression),
                                           lienPere) &&
        FDossiers->TryLireArticle(lienPere.NumeroPere, pere) && !pere.Titre.empty())
        ATitre = pere.Titre + u" - " + ATitre;
}
