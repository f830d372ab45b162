#include "exchange/timetable/ImportProfesseur.h"

#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "engine/client/AppelsServices.h"
#include "exchange/framework/VuesImportExport.h"
#include "exchange/timetable/ChampImportDisciplineTlx.h"
#include "exchange/timetable/ExportProfesseur.h"
#include "exchange/timetable/RapportDetaille.h"
#include "exchange/timetable/UtilitaireImport.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_Professeur.h"

TLX_CLASS_IMPL(TImportProfesseur)

std::vector<TypeViewImportExportChamp> TImportProfesseur::Colonnes() {
    return {{u"NUMERO", u"N° de professeur", 10},
            {u"NOM", u"Nom", 30},
            {u"PRENOM", u"Prénom", 30},
            {u"ABREV", u"Abréviation", 10},
            {u"CIVILITE", u"Civilité", 20},
            {u"DISCCODE", u"Discipline (code)", 8},
            {u"DISCLIB", u"Discipline (libellé)", 15},
            {u"DISCCL", u"Discipline", 24},
            {u"SUPPORT", u"Support", 10},
            {u"LOGIN", u"Identifiant de connexion", 32},
            {u"MDP", u"Mot de passe", 12}};
}

void TImportProfesseur::DeclarerChamps() {
    TImportTlx::DeclarerChamps();
    AjouterChamp(FNom = new TChampImportString(u"NOM", true, 30));
    AjouterChamp(FPrenom = new TChampImportString(u"PRENOM", false, 30));
    AjouterChamp(FAbreviation = new TChampImportString(u"ABREV", false, 10));
    AjouterChamp(FCivilite = new TChampImportString(u"CIVILITE", false, 20));
    AjouterChamp(FDiscCode = new TChampImportString(u"DISCCODE", false, 8));
    AjouterChamp(FDiscLib = new TChampImportString(u"DISCLIB", false, 15));
    AjouterChamp(FDiscCL = new TChampImportDisciplineTlx(u"DISCCL", false));
    AjouterChamp(FSupport = new TChampImportString(u"SUPPORT", false, 10));
    FLogin = nullptr;
    FMdp = nullptr;
    if (TExportProfesseur::UtilisateurADroit(TExportProfesseur::DroitLogin))
        AjouterChamp(FLogin = new TChampImportSecret(u"LOGIN", false, 32, 5));
    if (TExportProfesseur::UtilisateurADroit(TExportProfesseur::DroitMotDePasse)) {
        TParametresConfiguration* configuration = FXiBase ? FXiBase->ParametresConfiguration() : nullptr;
        AjouterChamp(FMdp = new TChampImportSecret(u"MDP", false, 12,
                                                   configuration ? configuration->Valeurs().TailleMinMotDePasse : -1));
    }
}

void TImportProfesseur::InitialiserImport(TCorrespondanceImport* ACorresp) {
    TImportTlx::InitialiserImport(ACorresp);
    if (!FEnSimulation && FRapportDetaille)
        FRapportDetaille->DefinirEntitePrincipale(import_professeur_messages::RS_EntiteProfesseur, u"Professeur");
}

TypeSupport TImportProfesseur::SupportDepuisTexte(const String& ATexte) {
    const String texte = Trim(ATexte);
    if (AnsiSameText(texte, u"P") || AnsiSameText(texte, u"Principal")) return Principal;
    if (AnsiSameText(texte, u"S") || AnsiSameText(texte, u"Secondaire")) return Secondaire;
    return Gele;
}

void TImportProfesseur::MettreAJourProfesseur(TCorrespondanceImport* ACorresp, uint32_t ANumero) {
    TXiProfesseur* professeurs = TableBaseCourante<TXiProfesseur>();
    TypeProfesseur prof{};
    if (!professeurs || !professeurs->TryLireArticle(ANumero, prof)) return;
    // Each write is reported on its fields: modified when the service took it, else an error.
    auto ecrit = [&](std::initializer_list<TChampImport*> AChamps, bool AReussi) {
        if (!FRapportDetaille) return;
        for (TChampImport* champ : AChamps)
            if (ACorresp->EstAssocie(champ)) {
                if (AReussi)
                    AJouterChampModifie(champ);
                else
                    AjouterErreurModificationChamp(champ);
            }
    };
    const String prenom = Trim(FPrenom->FVal);
    if (!prenom.empty() && prof.Prenom.empty())
        ecrit({FPrenom}, AppelerService(&IServiceProfesseur::ModifierPrenom, ANumero, prenom));
    if (ACorresp->EstAssocie(FCivilite) && !Trim(FCivilite->FVal).empty()) {
        bool cree = false;
        const uint32_t civilite = TUtilitaireImport::Instance().ChercherOuCreerCivilite(Trim(FCivilite->FVal), cree);
        if (!civilite) {
            if (FRapportDetaille) AjouterErreurCreationChamp(FCivilite);
        } else if (civilite != prof.NumeroCivilite) {
            ecrit({FCivilite}, AppelerService(&IServiceProfesseur::ModifierCivilite, ANumero, civilite));
        }
    }
    if (ACorresp->EstAssocie(FAbreviation) && FAbreviation->ValeurEstRenseignee() &&
        FAbreviation->FVal != prof.AbreviationNom)
        ecrit({FAbreviation}, AppelerService(&IServiceProfesseur::ModifierAbreviationNom, ANumero, FAbreviation->FVal));

    // The code column wins over the combined one unless it is empty.
    String code, libelle;
    if (ACorresp->EstAssocie(FDiscCode) && !Trim(FDiscCode->FVal).empty()) {
        code = Trim(FDiscCode->FVal);
        libelle = Trim(FDiscLib->FVal);
    } else if (ACorresp->EstAssocie(FDiscCL) && !FDiscCL->FCode.empty()) {
        code = FDiscCL->FCode;
        libelle = FDiscCL->FLib;
    }
    if (!code.empty()) {
        bool cree = false;
        const uint32_t discipline = TUtilitaireImport::Instance().ChercherOuCreerDiscipline(code, libelle, cree);
        if (!discipline) {
            if (FRapportDetaille)
                for (TChampImport* champ : {static_cast<TChampImport*>(FDiscCode), static_cast<TChampImport*>(FDiscLib),
                                            static_cast<TChampImport*>(FDiscCL)})
                    if (ACorresp->EstAssocie(champ)) AjouterErreurCreationChamp(champ);
        } else if (discipline != prof.NumeroDiscipline) {
            ecrit({FDiscCode, FDiscLib, FDiscCL},
                  AppelerService(&IServiceProfesseur::ModifierDiscipline, ANumero, discipline));
        }
    }
    // The connection login and password, compared with the stored ones in clear.
    if (FLogin || FMdp) {
        TXiAuthentifiant* authentifiants = TableBaseCourante<TXiAuthentifiant>();
        TypeAuthentifiant stocke{};
        const bool avecStocke = authentifiants && prof.NumeroAuthentifiant &&
                                authentifiants->TryLireArticle(prof.NumeroAuthentifiant, stocke);
        if (FLogin && ACorresp->EstAssocie(FLogin) && !Trim(FLogin->FVal).empty()) {
            TypeLoginChiffre login;
            login.DeChaine(FLogin->FVal);
            const String texte = login.EnChaineOuVide();
            if (!avecStocke || texte != stocke.Login.EnChaineOuVide())
                // Enciphered on the way, as the service takes it.
                ecrit({FLogin}, AppelerService(&IServiceProfesseur::ModifierLoginInternet, ANumero, login.EnChaineHexa()));
        }
        if (FMdp && ACorresp->EstAssocie(FMdp) && !Trim(FMdp->FVal).empty()) {
            TypeMotDePasseChiffre motDePasse;
            motDePasse.DeChaine(FMdp->FVal);
            const String texte = motDePasse.EnChaineOuVide();
            if (!avecStocke || texte != stocke.MotDePasse.EnChaineOuVide())
                ecrit({FMdp}, AppelerService(&IServiceProfesseur::ModifierMotDePasseInternet, ANumero,
                                             motDePasse.EnChaineHexa(), false));
        }
    }
    if (ACorresp->EstAssocie(FSupport)) {
        const TypeSupport support = SupportDepuisTexte(FSupport->FVal);
        if (support != prof.Support)
            ecrit({FSupport}, AppelerService(&IServiceProfesseur::ModifierSupport, ANumero, support));
    }
}

bool TImportProfesseur::ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport* ACorresp,
                                     const TypeHandlerImportExport& AHandlerErreur) {
    namespace m = import_professeur_messages;
    TImportTlx::ValiderTuple(ANumeroLigne, ACorresp, AHandlerErreur);
    if (!ACorresp->EstAssocie(FNom) || Trim(FNom->FVal).empty() || !ACorresp->EstAssocie(FPrenom)) {
        if (!FEnSimulation && FRapportDetaille) AjouterErreurLigne(m::RS_ChampsObligatoiresNonAssocies);
        return false;
    }
    if (FEnSimulation) return true;
    bool cree = false;
    const uint32_t numero =
        TUtilitaireImport::Instance().ChercherOuCreerProfesseur(Trim(FNom->FVal), Trim(FPrenom->FVal), cree);
    if (!numero) {
        if (FRapportDetaille) AjouterErreurLigne(m::RS_EchecCreationProfesseur);
        return false;
    }
    if (cree && FRapportDetaille) AjouterCreationEntite(m::RS_EntiteProfesseur, numero);
    MettreAJourProfesseur(ACorresp, numero);
    if (!cree && FRapportDetaille && AuMoinsUnChampModifie()) AjouterModificationEntite(m::RS_EntiteProfesseur, numero);
    return true;
}
