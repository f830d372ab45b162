#include "exchange/timetable/ImportProfesseur.h"

#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "engine/client/AppelsServices.h"
#include "engine/client/ServicesClient.h"
#include "exchange/framework/VuesImportExport.h"
#include "exchange/timetable/ChampImportCoordonnees.h"
#include "exchange/timetable/ChampImportDisciplineTlx.h"
#include "exchange/timetable/ChampImportFamillesTlx.h"
#include "exchange/timetable/ExportProfesseur.h"
#include "exchange/timetable/RapportDetaille.h"
#include "exchange/timetable/UtilitaireImport.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_Professeur.h"

TLX_CLASS_IMPL(TImportProfesseur)

std::vector<TypeViewImportExportChamp> TImportProfesseur::Colonnes() {
    return TExportProfesseur::Colonnes();
}

std::vector<TypeViewImportExportChampCategorie> TImportProfesseur::Categories() {
    return TExportProfesseur::Categories();
}

void TImportProfesseur::DeclarerChamps() {
    TImportTlx::DeclarerChamps();
    auto texte = [&](TChampImportString*& AChamp, const char16_t* ANom, int32_t ALongueurMax) {
        AjouterChamp(AChamp = new TChampImportString(ANom, false, ALongueurMax));
    };
    // AAnneesPassees above 0: a date of the past, at most that many years back (a spreadsheet's
    // two-digit year read in the century that puts it there).
    auto date = [&](TChampImportDate*& AChamp, const char16_t* ANom, int32_t AAnneesPassees = 0) {
        AjouterChamp(AChamp = new TChampImportDate(ANom, false));
        AChamp->FDatePassee = AAnneesPassees > 0;
        AChamp->FAnneesPassees = AAnneesPassees;
    };
    // A discipline as a code (mandatory within the pair) and a label in two columns.
    auto discipline = [&](TChampImportExport*& APaire, TChampImportString*& ACode, TChampImportString*& ALibelle,
                          const char16_t* ANomPaire, const char16_t* ANomCode, const char16_t* ANomLibelle) {
        AjouterChamp(APaire = new TChampImport(ANomPaire, false,
                                               {ACode = new TChampImportString(ANomCode, true, 8),
                                                ALibelle = new TChampImportString(ANomLibelle, false, 15)}));
    };
    AjouterChamp(FNom = new TChampImportString(u"NOM", true, 30));
    AjouterChamp(FPrenom = new TChampImportString(u"PRENOM", true, 16));
    texte(FCivilite, u"CIVILITE", 20);
    texte(FNomJeuneFille, u"NOMJEUNEFILLE", 30);
    discipline(FCompDisc, FDiscCode, FDiscLib, u"COMPDISC", u"DISCCODE", u"DISCLIB");
    AjouterChamp(FDiscCL = new TChampImportDisciplineTlx(u"DISCCL", false));
    AjouterChamp(FFamilles = new TChampImportFamillesTlx(u"FAMILLES", FAM_Professeur, false));
    date(FDDN, u"DATENAIS", AnneesNaissance);
    texte(FLieuNaissance, u"LIEUNAI", -1);
    AjouterChamp(FCoordonnees = new TChampImportCoordonnees(
                     u"Coord",
                     {tcoordAdresse, tcoordPays, tcoordDepartement, tcoordFixe, tcoordPortable, tcoordIndicatif,
                      tcoordPortableIndic, tcoordAccepteSMS, tcoordEmail},
                     false, u""));
    texte(FINSEE, u"NINSEE", TExportProfesseur::LongueurNumeroInsee);
    FINSEE->FRefuserNotationScientifique = true;
    FINSEE->FSansEspacesInternes = true;
    AjouterChamp(FApport = new TChampImportDuree(u"APPORT", false));
    // An empty cell (or one corrected away) says nothing of the service quota: it leaves the
    // stored one, never sets it to zero.
    FApport->FValDefaut = TypeDuree::PlusInfini();
    texte(FStatut, u"STATUT", 50);
    texte(FAbreviation, u"ABREV", 5);

    FCompRecrut = nullptr;
    FDiscRecrutCode = FDiscRecrutLibelle = FModaliteAffectation = FModaliteService = FGrade = FDiplome = FFonction =
        FNatureSupport = nullptr;
    FDiscRecrutCL = nullptr;
    FDateAffectation = FDateInspection = FDateGrade = FDateEntreeEchelon = nullptr;
    FNoteInspection = nullptr;
    FEchelon = nullptr;
    FSupport = nullptr;
    if (TExportProfesseur::UtilisateurADroit(TExportProfesseur::DroitChampsAdministratifs)) {
        discipline(FCompRecrut, FDiscRecrutCode, FDiscRecrutLibelle, u"COMPRECRUT", u"DISCRECRUTCODE",
                   u"DISCRECRUTLIBELLE");
        AjouterChamp(FDiscRecrutCL = new TChampImportDisciplineTlx(u"DISCRECRUTCL", false));
        date(FDateAffectation, u"DATEAFFEC");
        texte(FModaliteAffectation, u"MODAFFEC", 25);
        texte(FModaliteService, u"MODSERV", 25);
        date(FDateInspection, u"DATEINSP", AnneesCarriere);
        AjouterChamp(FNoteInspection = new TChampImportDouble(u"NOTEINSP", false));
        texte(FGrade, u"GRADE", 25);
        date(FDateGrade, u"DATEGRADE");
        // A step is stored unsigned: a negative one is out of bounds, never 4294967295.
        AjouterChamp(FEchelon = new TChampImportInteger(u"ECHELON", false, 0));
        date(FDateEntreeEchelon, u"DATEENTREEECHELON", AnneesCarriere);
        texte(FDiplome, u"DIPLOME", 60);
        texte(FFonction, u"FONCTION", 25);
        AjouterChamp(FSupport = new TChampImportEnumere(u"SUPPORT", false, 10));
        for (const char16_t* valeur : {u"Principal", u"P", u"Secondaire", u"S", u"Gelé", u"G"})
            FSupport->FListeValeurs.emplace_back(valeur, nullptr);
        FSupport->FValDefaut = u"G";
        texte(FNatureSupport, u"NATURESUPPORT", 25);
    }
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
    FFamilles->FRapport = nullptr;
    if (!FEnSimulation && FRapportDetaille) {
        FRapportDetaille->DefinirEntitePrincipale(import_professeur_messages::RS_EntiteProfesseur, u"Professeur");
        FFamilles->FRapport = FRapportDetaille;
    }
    FNbLigneIgnoree = 0;
    FFamilles->InitialiserImport(ACorresp);
}

TypeSupport TImportProfesseur::SupportDepuisTexte(const String& ATexte) {
    const String texte = Trim(ATexte);
    if (AnsiSameText(texte, u"P") || AnsiSameText(texte, u"Principal")) return Principal;
    if (AnsiSameText(texte, u"S") || AnsiSameText(texte, u"Secondaire")) return Secondaire;
    return Gele;
}

void TImportProfesseur::Signaler(TCorrespondanceImport* ACorresp, std::initializer_list<TChampImport*> AChamps,
                                 bool AReussi) {
    if (!FRapportDetaille) return;
    for (TChampImport* champ : AChamps)
        if (champ && ACorresp->EstAssocie(champ)) {
            if (AReussi)
                AJouterChampModifie(champ);
            else
                AjouterErreurModificationChamp(champ);
        }
}

template <class Modifier>
void TImportProfesseur::ImporterDiscipline(TCorrespondanceImport* ACorresp, uint32_t ANumero, uint32_t AActuelle,
                                           TChampImportString* ACode, TChampImportString* ALibelle,
                                           TChampImportDisciplineTlx* ACodeLibelle, Modifier AModifier) {
    // The code column wins over the combined one unless it is empty.
    String code, libelle;
    if (ACorresp->EstAssocie(ACode) && !Trim(ACode->FVal).empty()) {
        code = Trim(ACode->FVal);
        libelle = ACorresp->EstAssocie(ALibelle) ? Trim(ALibelle->FVal) : String();
    } else if (ACorresp->EstAssocie(ACodeLibelle) && !ACodeLibelle->FCode.empty()) {
        code = ACodeLibelle->FCode;
        libelle = ACodeLibelle->FLib;
    } else {
        return;
    }
    bool cree = false;
    const uint32_t discipline = TUtilitaireImport::Instance().ChercherOuCreerDiscipline(code, libelle, cree);
    if (!discipline) {
        if (FRapportDetaille)
            for (TChampImport* champ : {static_cast<TChampImport*>(ACode), static_cast<TChampImport*>(ALibelle),
                                        static_cast<TChampImport*>(ACodeLibelle)})
                if (ACorresp->EstAssocie(champ)) AjouterErreurCreationChamp(champ);
    } else if (discipline != AActuelle) {
        Signaler(ACorresp, {ACode, ALibelle, ACodeLibelle}, AModifier(ANumero, discipline));
    }
}

uint32_t TImportProfesseur::ChercherSousUnAutreNom(TCorrespondanceImport* ACorresp, const String& ANom,
                                                   const String& APrenom) {
    TXiProfesseur* professeurs = TableBaseCourante<TXiProfesseur>();
    // A teacher of the line's name (whatever apostrophe it is written with) is the line's.
    if (!professeurs || TUtilitaireImport::Instance().ChercherProfesseur(ANom, APrenom) != 0) return 0;
    auto donne = [&](TChampImportString* AChamp) {
        return AChamp && ACorresp->EstAssocie(AChamp) && !Trim(AChamp->FVal).empty();
    };
    uint32_t trouve = 0;
    if (donne(FINSEE)) {
        const String insee = Trim(FINSEE->FVal);
        for (TParcoursIndex<TypeProfesseur> p = professeurs->GetEnumerator(); p.Suivant();)
            if (professeurs->EstProfesseurNonReserve(p.Numero()) && Trim(p.Article().NumeroInsee) == insee) {
                if (trouve) return 0; // a number two teachers hold names neither
                trouve = p.Numero();
            }
    }
    // The maiden name and first name as the base may hold them, with either apostrophe ("N’DIAYE"
    // pasted, "N'DIAYE" typed).
    if (!trouve && donne(FNomJeuneFille) && !AnsiSameText(Trim(FNomJeuneFille->FVal), ANom))
        for (const String& nom : VariantesApostrophes(Trim(FNomJeuneFille->FVal)))
            for (const String& prenom : VariantesApostrophes(APrenom))
                if (!trouve) trouve = professeurs->ChercherParNomEtPrenom(nom, prenom);
    TypeProfesseur prof{};
    if (!trouve || !professeurs->TryLireArticle(trouve, prof)) return 0;
    const bool dateDonnee = FDDN && ACorresp->EstAssocie(FDDN) && FDDN->FVal.Valeur > 0;
    if (dateDonnee && prof.DateNaissance.Valeur > 0 && prof.DateNaissance.Valeur != FDDN->FVal.Valeur) return 0;
    // A mistyped number must not rename another teacher: of another first name, he is taken only
    // when born on the line's date.
    const bool memeNaissance = dateDonnee && prof.DateNaissance.Valeur == FDDN->FVal.Valeur;
    return AnsiSameText(ApostrophesDroites(prof.Prenom), ApostrophesDroites(APrenom)) || memeNaissance ? trouve : 0;
}

void TImportProfesseur::MettreAJourProfesseur(TCorrespondanceImport* ACorresp, uint32_t ANumero) {
    TXiProfesseur* professeurs = TableBaseCourante<TXiProfesseur>();
    TypeProfesseur prof{};
    if (!professeurs || !professeurs->TryLireArticle(ANumero, prof)) return;
    auto associe = [&](TChampImport* AChamp) { return AChamp && ACorresp->EstAssocie(AChamp); };
    auto donne = [&](TChampImportString* AChamp) { return associe(AChamp) && !Trim(AChamp->FVal).empty(); };
    // A text that differs from the stored one; an empty cell changes nothing.
    auto change = [&](TChampImportString* AChamp, const String& AStocke) {
        return associe(AChamp) && AChamp->ValeurEstRenseignee() && AChamp->FVal != AStocke;
    };
    auto dateChangee = [&](TChampImportDate* AChamp, TDateTime AStockee) {
        return associe(AChamp) && AChamp->ValeurEstRenseignee() && AChamp->FVal.Valeur != AStockee.Valeur;
    };
    // A reference entry of the text, found by its label or created, written when it differs.
    auto reference = [&](TChampImportString* AChamp, uint32_t AStocke,
                         uint32_t (*AChercherOuCreer)(const String&, bool&), auto AModifier) {
        if (!donne(AChamp)) return;
        bool cree = false;
        const uint32_t numero = AChercherOuCreer(Trim(AChamp->FVal), cree);
        if (!numero) {
            if (FRapportDetaille) AjouterErreurCreationChamp(AChamp);
        } else if (numero != AStocke) {
            Signaler(ACorresp, {AChamp}, AppelerService(AModifier, ANumero, numero));
        }
    };
    auto disciplineParService = [](auto AModifier) {
        return [AModifier](uint32_t AProfesseur, uint32_t ADiscipline) {
            return AppelerService(AModifier, AProfesseur, ADiscipline);
        };
    };

    // 1. The first name completes a teacher without one, never replaces it.
    const String prenom = Trim(FPrenom->FVal);
    if (!prenom.empty() && prof.Prenom.empty())
        Signaler(ACorresp, {FPrenom}, AppelerService(&IServiceProfesseur::ModifierPrenom, ANumero, prenom));
    // 2. Civility.
    if (donne(FCivilite)) {
        bool cree = false;
        const uint32_t civilite = TUtilitaireImport::Instance().ChercherOuCreerCivilite(Trim(FCivilite->FVal), cree);
        if (!civilite) {
            if (FRapportDetaille) AjouterErreurCreationChamp(FCivilite);
        } else if (civilite != prof.NumeroCivilite) {
            Signaler(ACorresp, {FCivilite}, AppelerService(&IServiceProfesseur::ModifierCivilite, ANumero, civilite));
        }
    }
    // 3. Abbreviation.
    if (change(FAbreviation, prof.AbreviationNom))
        Signaler(ACorresp, {FAbreviation},
                 AppelerService(&IServiceProfesseur::ModifierAbreviationNom, ANumero, FAbreviation->FVal));
    // 4. Service quota, compared as durations.
    if (associe(FApport) && FApport->ValeurEstRenseignee() && FApport->FVal.ComparerAvec(prof.QuotiteService) != 0)
        Signaler(ACorresp, {FApport},
                 AppelerService(&IServiceProfesseur::ModifierQuotiteService, ANumero, FApport->FVal));
    // 5. Status.
    reference(FStatut, prof.NumeroStatut, &ChercherOuCreerStatut, &IServiceProfesseur::ModifierStatut);
    // 6. Teaching discipline.
    ImporterDiscipline(ACorresp, ANumero, prof.NumeroDiscipline, FDiscCode, FDiscLib, FDiscCL,
                       disciplineParService(&IServiceProfesseur::ModifierDiscipline));
    // 7. Birth date.
    if (dateChangee(FDDN, prof.DateNaissance))
        Signaler(ACorresp, {FDDN}, AppelerService(&IServiceProfesseur::ModifierDateNaissance, ANumero, FDDN->FVal));
    // 8. Birth place.
    reference(FLieuNaissance, prof.NumeroVilleNaissance, &ChercherOuCreerVille,
              &IServiceProfesseur::ModifierVilleNaissance);
    // 9. National insurance number.
    if (change(FINSEE, prof.NumeroInsee))
        Signaler(ACorresp, {FINSEE}, AppelerService(&IServiceProfesseur::ModifierNumeroInsee, ANumero, FINSEE->FVal));
    // 10, 11. The connection login and password, compared with the stored ones in clear.
    if (FLogin || FMdp) {
        TXiAuthentifiant* authentifiants = TableBaseCourante<TXiAuthentifiant>();
        TypeAuthentifiant stocke{};
        const bool avecStocke = authentifiants && prof.NumeroAuthentifiant &&
                                authentifiants->TryLireArticle(prof.NumeroAuthentifiant, stocke);
        if (donne(FLogin)) {
            TypeLoginChiffre login;
            login.DeChaine(FLogin->FVal);
            const String texte = login.EnChaineOuVide();
            if (!avecStocke || texte != stocke.Login.EnChaineOuVide())
                // Enciphered on the way, as the service takes it.
                Signaler(ACorresp, {FLogin},
                         AppelerService(&IServiceProfesseur::ModifierLoginInternet, ANumero, login.EnChaineHexa()));
        }
        if (donne(FMdp)) {
            TypeMotDePasseChiffre motDePasse;
            motDePasse.DeChaine(FMdp->FVal);
            const String texte = motDePasse.EnChaineOuVide();
            if (!avecStocke || texte != stocke.MotDePasse.EnChaineOuVide())
                Signaler(ACorresp, {FMdp},
                         AppelerService(&IServiceProfesseur::ModifierMotDePasseInternet, ANumero,
                                        motDePasse.EnChaineHexa(), false));
        }
    }
    // 12. Step, diploma and inspection mark.
    if (dateChangee(FDateEntreeEchelon, prof.DateEntreeEchelon))
        Signaler(ACorresp, {FDateEntreeEchelon},
                 AppelerService(&IServiceProfesseur::ModifierDateEntreeEchelon, ANumero, FDateEntreeEchelon->FVal));
    if (FDiplome && change(FDiplome, prof.Diplome))
        Signaler(ACorresp, {FDiplome}, AppelerService(&IServiceProfesseur::ModifierDiplome, ANumero, FDiplome->FVal));
    if (associe(FNoteInspection) && FNoteInspection->ValeurEstRenseignee() &&
        FNoteInspection->FVal != prof.NoteInspection)
        Signaler(ACorresp, {FNoteInspection},
                 AppelerService(&IServiceProfesseur::ModifierNoteInspection, ANumero, FNoteInspection->FVal));
    // 13. Coordinates: their own list of modified fields, joined to the line's once written.
    {
        std::vector<String> autres;
        TypeCoordonnees coordonnees{};
        if (FCoordonnees->MettreAJourLesCoordonnees(ACorresp, prof.NumeroCoordonnees, autres, coordonnees)) {
            // Only the sub-fields whose value differs from the stored one: a line that gives the
            // address as stored and a new phone changed the phone alone.
            std::vector<TChampImport*> sousChamps;
            FCoordonnees->RapportDeModification(ACorresp, prof.NumeroCoordonnees, coordonnees, sousChamps);
            const bool ecrit = AppelerService(&IServiceProfesseur::ModifierCoordonnees, ANumero, coordonnees);
            if (FRapportDetaille) {
                for (TChampImport* champ : sousChamps) {
                    if (ecrit)
                        AJouterChampModifie(champ);
                    else
                        AjouterErreurChamp(champ->Nom(), import_professeur_messages::RS_EchecMiseAJour);
                }
                for (const String& entite : autres) AjouterCreationEntite(entite);
            }
        }
    }
    // 14. Maiden name.
    if (change(FNomJeuneFille, prof.NomJeuneFille))
        Signaler(ACorresp, {FNomJeuneFille},
                 AppelerService(&IServiceProfesseur::ModifierNomJeuneFille, ANumero, FNomJeuneFille->FVal));
    // 15. The administrative fields, declared with the right to them.
    if (FCompRecrut) {
        reference(FGrade, prof.NumeroGrade, &ChercherOuCreerGrade, &IServiceProfesseur::ModifierGrade);
        reference(FModaliteAffectation, prof.NumeroModaliteAffectation, &ChercherOuCreerModaliteAffectation,
                  &IServiceProfesseur::ModifierModaliteAffectation);
        reference(FModaliteService, prof.NumeroModaliteService, &ChercherOuCreerModaliteService,
                  &IServiceProfesseur::ModifierModaliteService);
        reference(FFonction, prof.NumeroFonctionProf, &ChercherOuCreerFonctionProf,
                  &IServiceProfesseur::ModifierFonctionProf);
        reference(FNatureSupport, prof.NumeroNatureSupport, &ChercherOuCreerNatureSupport,
                  &IServiceProfesseur::ModifierNatureSupport);
        ImporterDiscipline(ACorresp, ANumero, prof.NumeroDisciplineRecrut, FDiscRecrutCode, FDiscRecrutLibelle,
                           FDiscRecrutCL, disciplineParService(&IServiceProfesseur::ModifierDisciplineRecrut));
        if (associe(FEchelon) && FEchelon->ValeurEstRenseignee() && uint32_t(FEchelon->FVal) != prof.EchelonGrade)
            Signaler(ACorresp, {FEchelon},
                     AppelerService(&IServiceProfesseur::ModifierEchelonGrade, ANumero, uint32_t(FEchelon->FVal)));
        if (dateChangee(FDateGrade, prof.DateGrade))
            Signaler(ACorresp, {FDateGrade},
                     AppelerService(&IServiceProfesseur::ModifierDateGrade, ANumero, FDateGrade->FVal));
        if (dateChangee(FDateAffectation, prof.DateAffectation))
            Signaler(ACorresp, {FDateAffectation},
                     AppelerService(&IServiceProfesseur::ModifierDateAffectation, ANumero, FDateAffectation->FVal));
        if (dateChangee(FDateInspection, prof.DateInspection))
            Signaler(ACorresp, {FDateInspection},
                     AppelerService(&IServiceProfesseur::ModifierDateInspection, ANumero, FDateInspection->FVal));
        if (associe(FSupport)) {
            const TypeSupport support = SupportDepuisTexte(FSupport->FVal);
            if (support != prof.Support)
                Signaler(ACorresp, {FSupport}, AppelerService(&IServiceProfesseur::ModifierSupport, ANumero, support));
        }
    }
    // 16. Families, created when missing and tied to the teacher.
    if (FFamilles->ValeurEstRenseignee()) FFamilles->CreerEtAssocierFamilles(ANumero);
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
    // A teacher the line names otherwise than the base (married since the last file) takes the
    // line's name instead of being created a second time.
    bool cree = false;
    const String nom = Trim(FNom->FVal), prenom = Trim(FPrenom->FVal);
    uint32_t numero = ChercherSousUnAutreNom(ACorresp, nom, prenom);
    if (numero) {
        Signaler(ACorresp, {FNom}, AppelerService(&IServiceProfesseur::ModifierNom, numero, nom));
    } else {
        // A created teacher is marked extracted, so that the administration's lists show it.
        numero = ChercherOuCreerProfesseur(nom, prenom, cree);
    }
    if (!numero) {
        if (FRapportDetaille) AjouterErreurLigne(m::RS_EchecCreationProfesseur);
        return false;
    }
    if (cree && FRapportDetaille) AjouterCreationEntite(m::RS_EntiteProfesseur, numero);
    MettreAJourProfesseur(ACorresp, numero);
    if (!cree && FRapportDetaille && AuMoinsUnChampModifie()) AjouterModificationEntite(m::RS_EntiteProfesseur, numero);
    return true;
}
