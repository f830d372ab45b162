#include "exchange/timetable/ImportSalle.h"

#include "declarations/calendar/ServicesCalendrier.h"
#include "exchange/framework/ChampsListes.h"
#include "exchange/framework/VuesImportExport.h"
#include "exchange/timetable/ChampImportFamillesTlx.h"
#include "exchange/timetable/RapportDetaille.h"
#include "tables/timetable/TableBrv_Salle.h"

TLX_CLASS_IMPL(TImportSalle)

std::vector<TypeViewImportExportChamp> TImportSalle::Colonnes() {
    return {{u"NUMERO", u"N° de salle", 10},     {u"NOM", u"Nom", 30},
            {u"FAMILLE", u"Famille", 255},       {u"CAPACITE", u"Capacité", 8},
            {u"NOMBRE", u"Nombre", 8},           {u"OCCUPATION", u"Occupation", 8},
            {u"MAIL", u"EMail du reponsable", 60}, {u"INFOS", u"Informations", 255}};
}

void TImportSalle::DeclarerChamps() {
    TImportTlx::DeclarerChamps();
    AjouterChamp(FNom = new TChampImportSalle(u"NOM", true));
    AjouterChamp(FFamille = new TChampImportFamillesTlx(u"FAMILLE", FAM_Salle, false));
    AjouterChamp(FInfos = new TChampImportString(u"INFOS", false, 255));
    FInfos->FMultiLigne = true;
    AjouterChamp(FEmail = new TChampImportString(u"MAIL", false, 60));
    AjouterChamp(FCapacite = new TChampImportInteger(u"CAPACITE", false, 0));
    AjouterChamp(FNombre = new TChampImportInteger(u"NOMBRE", false, 0));
}

void TImportSalle::InitialiserImport(TCorrespondanceImport* ACorresp) {
    TImportTlx::InitialiserImport(ACorresp);
    FFamille->FRapport = nullptr;
    FFamille->InitialiserImport(ACorresp);
    if (!FEnSimulation && FRapportDetaille) {
        FRapportDetaille->DefinirEntitePrincipale(import_salle_messages::RS_EntiteSalle, u"Salle");
        FFamille->FRapport = FRapportDetaille;
    }
}

bool TImportSalle::ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport* ACorresp,
                                const TypeHandlerImportExport& AHandlerErreur) {
    namespace m = import_salle_messages;
    TImportTlx::ValiderTuple(ANumeroLigne, ACorresp, AHandlerErreur);
    if (FEnSimulation) return true;
    if (!ACorresp->EstAssocie(FNom) || Trim(FNom->FVal).empty() || FNom->FSalle.empty()) return false;
    bool cree = false;
    const uint32_t numero = ChercherOuCreerSalle(FNom->FSalle, cree);
    TXiSalle* salles = TableBaseCourante<TXiSalle>();
    TypeSalle salle{};
    if (!numero || !salles || !salles->TryLireArticle(numero, salle)) return false;
    if (cree && FRapportDetaille) AjouterCreationEntite(m::RS_EntiteSalle, numero, {FNom->Nom(), FNom->FSalle});

    auto modifie = [&](TChampImport* AChamp, bool AReussi) {
        if (AReussi && FRapportDetaille) AJouterChampModifie(AChamp);
    };
    if (ACorresp->EstAssocie(FInfos) && FInfos->ValeurEstRenseignee() && FInfos->FVal != salle.Infos)
        modifie(FInfos, AppelerService(&IServiceSalle::ModifierInfos, numero, FInfos->FVal));
    if (ACorresp->EstAssocie(FEmail) && FEmail->ValeurEstRenseignee() && FEmail->FVal != salle.EmailResponsable)
        modifie(FEmail, AppelerService(&IServiceSalle::ModifierEmailResponsable, numero, FEmail->FVal));
    if (ACorresp->EstAssocie(FCapacite) && FCapacite->ValeurEstRenseignee() &&
        uint32_t(FCapacite->FVal) != salle.Capacite)
        modifie(FCapacite, AppelerService(&IServiceSalle::ModifierCapacite, numero, uint32_t(FCapacite->FVal)));
    if (ACorresp->EstAssocie(FNombre) && FNombre->ValeurEstRenseignee() && FNombre->FVal != salle.NombreDOccurences)
        modifie(FNombre, AppelerService(&IServiceSalle::ModifierNombreDOccurences, numero, FNombre->FVal));

    if (FFamille->ValeurEstRenseignee()) FFamille->CreerEtAssocierFamilles(numero);

    // "<B12> B12" names the room as its own group: no group is made of it.
    if (!FNom->FGroupe.empty() && ChercherSalle(FNom->FGroupe) != numero) {
        bool groupeCree = false;
        const uint32_t groupe = ChercherOuCreerSalleDouble(FNom->FGroupe, groupeCree);
        if (groupeCree && FRapportDetaille)
            AjouterCreationEntite(m::RS_EntiteGroupeDeSalles, groupe, {FNom->Nom(), FNom->FGroupe});
        bool lienCree = false;
        if (groupe && ChercherOuCreerRelationSalles(groupe, numero, 0, lienCree) && lienCree && !cree &&
            FRapportDetaille)
            AJouterChampModifie(FNom);
    }
    if (!cree && FRapportDetaille && AuMoinsUnChampModifie()) AjouterModificationEntite(m::RS_EntiteSalle, numero);
    return true;
}
