#include "exchange/timetable/ImportMatiere.h"

#include "declarations/subjects/ServicesMatieres.h"
#include "exchange/framework/VuesImportExport.h"
#include "exchange/timetable/ChampImportFamillesTlx.h"
#include "exchange/timetable/RapportDetaille.h"
#include "exchange/timetable/UtilitaireImport.h"
#include "tables/timetable/TableBrv_Matiere.h"

TLX_CLASS_IMPL(TImportMatiere)

std::vector<TypeViewImportExportChamp> TImportMatiere::Colonnes() {
    return {{u"NUMERO", u"N° de matière", 10},
            {u"CODE", u"Code", 16},
            {u"LIBELLE", u"Libellé", 30},
            {u"FAMILLES", u"Famille", 255},
            {u"COULEUR", u"Couleur", 30}};
}

void TImportMatiere::DeclarerChamps() {
    TImportTlx::DeclarerChamps();
    AjouterChamp(FLibelle = new TChampImportString(u"LIBELLE", true, 30));
    AjouterChamp(FCode = new TChampImportString(u"CODE", false, 16));
    AjouterChamp(FCouleur = new TChampImportInteger(u"COULEUR", false));
    AjouterChamp(FFamille = new TChampImportFamillesTlx(u"FAMILLES", FAM_Matiere, false));
}

void TImportMatiere::InitialiserImport(TCorrespondanceImport* ACorresp) {
    TImportTlx::InitialiserImport(ACorresp);
    FFamille->FRapport = nullptr;
    if (!FEnSimulation && FRapportDetaille) {
        FRapportDetaille->DefinirEntitePrincipale(import_matiere_messages::RS_EntiteMatiere, u"Matiere");
        FFamille->FRapport = FRapportDetaille;
    }
    FFamille->InitialiserImport(ACorresp);
}

bool TImportMatiere::ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport* ACorresp,
                                  const TypeHandlerImportExport& AHandlerErreur) {
    namespace m = import_matiere_messages;
    TImportTlx::ValiderTuple(ANumeroLigne, ACorresp, AHandlerErreur);
    if (FEnSimulation) return true;
    bool cree = false;
    const uint32_t numero = TUtilitaireImport::Instance().ChercherOuCreerMatiere(FLibelle->FVal, FCode->FVal, cree);
    TXiMatiere* matieres = TableBaseCourante<TXiMatiere>();
    TypeMatiere matiere{};
    if (!numero || !matieres || !matieres->TryLireArticle(numero, matiere)) {
        if (FRapportDetaille) AjouterErreurLigne(m::RS_EchecCreationMatiere);
        return false;
    }
    if (cree && FRapportDetaille)
        AjouterCreationEntite(m::RS_EntiteMatiere, numero,
                              {FLibelle->Nom(), matiere.Libelle, FCode->Nom(), matiere.Code});
    if (ACorresp->EstAssocie(FCouleur) && FCouleur->ValeurEstRenseignee() &&
        TColor(FCouleur->FVal) != matiere.CouleurMatiere) {
        if (AppelerService(&IServiceMatiere::ModifierCouleur, numero, TColor(FCouleur->FVal)) && !cree &&
            FRapportDetaille)
            AJouterChampModifie(FCouleur);
    }
    if (FFamille->ValeurEstRenseignee()) FFamille->CreerEtAssocierFamilles(numero);
    if (!cree && FRapportDetaille && AuMoinsUnChampModifie()) AjouterModificationEntite(m::RS_EntiteMatiere, numero);
    return true;
}
