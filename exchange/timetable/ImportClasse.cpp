#include "exchange/timetable/ImportClasse.h"

#include "declarations/classes/ServicesClasses.h"
#include "engine/client/ServicesClient.h"
#include "exchange/framework/ChampsListes.h"
#include "exchange/framework/VuesImportExport.h"
#include "exchange/timetable/ChampImportClasseTlx.h"
#include "exchange/timetable/ChampImportFamillesTlx.h"
#include "exchange/timetable/RapportDetaille.h"
#include "exchange/timetable/UtilitaireImport.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Classe.h"

TLX_CLASS_IMPL(TImportClasse)

std::vector<TypeViewImportExportChamp> TImportClasse::Colonnes() {
    return {{u"NUMERO", u"N° de classe", 10},
            {u"NOM", u"Nom", 100},
            {u"EFF_SAISI", u"Effectif", 8},
            {u"EFF_CALC", u"Effectif calculé", 8},
            {u"EFF_SouC", u"Effectif saisi ou calculé", 8},
            {u"EFFECTIF", u"Effectif", 8},
            {u"NIVEAU", u"Niveau", 8},
            {u"FAMILLES", u"Famille", 255},
            {u"DEMI_PENS", u"Demi pension", 6},
            {u"MEF", u"Module Enseignement Formation", 255},
            {u"INFOS", u"Informations", 40},
            {u"TOP", u"Taux d'occupation potentiel", 255},
            {u"MH", u"MH", 6},
            {u"OCCUP", u"Occupation", 8},
            {u"PROF_PRINC", u"Professeur principal", 94}};
}

void TImportClasse::DeclarerChamps() {
    TImportTlx::DeclarerChamps();
    AjouterChamp(FNom = new TChampImportClasseTlx(u"NOM", true));
    AjouterChamp(FEffectif = new TChampImportInteger(u"EFFECTIF", false, 0));
    AjouterChamp(FNiveau = new TChampImportString(u"NIVEAU", false));
    AjouterChamp(FPrincipal = new TChampImportListe(u"PROF_PRINC", false));
    AjouterChamp(FFamille = new TChampImportFamillesTlx(u"FAMILLES", FAM_Classe, false));
}

void TImportClasse::InitialiserImport(TCorrespondanceImport* ACorresp) {
    TImportTlx::InitialiserImport(ACorresp);
    FFamille->FRapport = nullptr;
    if (!FEnSimulation && FRapportDetaille) {
        FRapportDetaille->DefinirEntitePrincipale(import_classe_messages::RS_EntiteClasse, u"Classe");
        FFamille->FRapport = FRapportDetaille;
    }
    FFamille->InitialiserImport(ACorresp);
}

bool TImportClasse::ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport* ACorresp,
                                 const TypeHandlerImportExport& AHandlerErreur) {
    TImportTlx::ValiderTuple(ANumeroLigne, ACorresp, AHandlerErreur);
    if (FEnSimulation) return true;
    if (!ACorresp->EstAssocie(FNom) || !FNom->ValeurEstRenseignee() || FNom->FClasse.empty()) return false;
    return FNom->FGenre == PartieDivision ? ValiderPartie() : ValiderClasse(ACorresp);
}

uint32_t TImportClasse::ClasseDeLaLigne(bool& ACree) {
    const uint32_t classe = ChercherOuCreerClasseAvecCalendrier(FNom->FClasse, ACree);
    if (!classe) {
        if (FRapportDetaille) AjouterErreurLigne(import_classe_messages::RS_EchecCreationClasse);
        return 0;
    }
    if (ACree && FRapportDetaille)
        AjouterCreationEntite(import_classe_messages::RS_EntiteClasse, classe, {FNom->Nom(), FNom->FClasse});
    return classe;
}

bool TImportClasse::ValiderClasse(TCorrespondanceImport* ACorresp) {
    namespace m = import_classe_messages;
    bool cree = false;
    const uint32_t numero = ClasseDeLaLigne(cree);
    TXiClasse* classes = TableBaseCourante<TXiClasse>();
    TypeClasse classe{};
    if (!numero || !classes || !classes->TryLireArticle(numero, classe)) return false;

    auto modifie = [&](TChampImport* AChamp, bool AReussi) {
        if (AReussi && FRapportDetaille) AJouterChampModifie(AChamp);
    };
    if (ACorresp->EstAssocie(FEffectif) && FEffectif->ValeurEstRenseignee() && FEffectif->FVal >= 0 &&
        uint32_t(FEffectif->FVal) != classe.Effectif)
        modifie(FEffectif,
                AppelerService(&IServiceClasse::ModifierEffectif, numero, uint32_t(FEffectif->FVal)));
    if (ACorresp->EstAssocie(FNiveau) && FNiveau->ValeurEstRenseignee()) {
        // A level the base does not have is ignored: levels are not made by this import.
        const uint32_t niveau = TUtilitaireImport::Instance().ChercherNiveau(Trim(FNiveau->FVal));
        if (niveau && niveau != classe.NumeroNiveau)
            modifie(FNiveau, AppelerService(&IServiceClasse::ModifierNiveau, numero, niveau, true));
    }
    if (ACorresp->EstAssocie(FPrincipal) && FPrincipal->ValeurEstRenseignee()) {
        TXiProfesseur* professeurs = TableBaseCourante<TXiProfesseur>();
        const int32_t nombre = std::min(FPrincipal->GetNbValeurs(), 2);
        for (int32_t i = 0; i < nombre; ++i) {
            const String valeur = FPrincipal->GetValeur(i);
            bool profCree = false;
            const uint32_t prof = ChercherOuCreerProfesseurDepuisTexte(valeur, profCree);
            // The reserved no-teacher articles name nobody: they clear nothing.
            if (!prof || (professeurs && !professeurs->EstProfesseurNonReserve(prof))) continue;
            if (profCree && FRapportDetaille)
                AjouterCreationEntite(m::RS_EntiteProfesseur, prof, {FPrincipal->Nom(), valeur});
            const uint32_t actuel = i == 0 ? classe.NumeroProfPrincipal : classe.NumeroProfPrincipal2;
            if (prof == actuel) continue;
            const bool reussi = i == 0 ? AppelerService(&IServiceClasse::ModifierProfPrincipal, numero, prof)
                                       : AppelerService(&IServiceClasse::ModifierProfPrincipal2, numero, prof);
            if (reussi && FRapportDetaille) AJouterChampModifie({FPrincipal->Nom(), valeur});
        }
    }
    if (FFamille->ValeurEstRenseignee()) FFamille->CreerEtAssocierFamilles(numero);
    if (!cree && FRapportDetaille && AuMoinsUnChampModifie()) AjouterModificationEntite(m::RS_EntiteClasse, numero);
    return true;
}

bool TImportClasse::ValiderPartie() {
    namespace m = import_classe_messages;
    bool cree = false;
    const uint32_t classe = ClasseDeLaLigne(cree);
    if (!classe) return false;
    const uint32_t partition = ChercherOuCreerPartition(FNom->FPartition, classe, cree);
    if (!partition) {
        if (FRapportDetaille) AjouterErreurLigne(m::RS_EchecCreationPartition);
        return false;
    }
    if (cree && FRapportDetaille)
        AjouterCreationEntite(m::RS_EntitePartition, partition, {FNom->Nom(), FNom->FPartition});
    const uint32_t partie = ChercherOuCreerPartieDeClasse(FNom->FPartie, classe, partition, cree);
    if (!partie) {
        if (FRapportDetaille) AjouterErreurLigne(m::RS_EchecCreationPartie);
        return false;
    }
    if (cree && FRapportDetaille) AjouterCreationEntite(m::RS_EntiteClasse, partie, {FNom->Nom(), FNom->FPartie});
    return true;
}
