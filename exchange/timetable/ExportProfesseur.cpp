#include "exchange/timetable/ExportProfesseur.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "engine/client/AppelsServices.h"
#include "engine/occupation/WinRelationCoursRessource.h"
#include "engine/occupation/WinTauxOccupation.h"
#include "queries/conseils/RequetesConseils.h"
#include "queries/schema/BaseXiBrv.h"
#include "queries/visu/RequetesVisuRessource.h"
#include "tables/marks/TableBrv_SessionConseil.h"
#include "exchange/framework/SourcesCiblesTexte.h"
#include "exchange/framework/VuesImportExport.h"
#include "exchange/timetable/ChampExportCoordonnees.h"
#include "exchange/timetable/ChampExportFamillesTlx.h"
#include "exchange/timetable/ChampExportFonctionTlx.h"
#include "exchange/timetable/ChampExportNatureSupportTlx.h"
#include "exchange/timetable/ChampExportStatutTlx.h"
#include "exchange/timetable/UtilitaireImport.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_Grade.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_ModaliteAffectation.h"
#include "tables/references/TableBrv_ModaliteService.h"
#include "tables/references/TableBrv_Ville.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "platform/FileSystem.h"
#include "users/DroitDeTlx.h"

#include <cerrno>

#include <cstdio>

TLX_CLASS_IMPL(TExportProfesseur)

bool TExportProfesseur::UtilisateurADroit(uint8_t ADroit) {
    ComPtr<IDroitDeTlx> droits = GetDroitDeTlx();
    return droits && droits->Option(ADroit);
}

std::vector<TypeViewImportExportChamp> TExportProfesseur::Colonnes() {
    static const TypeViewImportExportChamp table[] = {
        {u"NUMERO", u"N° de professeur", 10},
        {u"CIVILITE", u"Civilité", 20},
        {u"NOM", u"Nom", 30},
        {u"PRENOM", u"Prénom", 16},
        {u"FAMILLES", u"Famille", 255},
        {u"APPORT", u"Apport", 8},
        {u"Occupation", u"Occupation", 8},
        {u"OccPOND", u"Occ. pondérée", 8},
        {u"AHEE", u"AHE-E", 8},
        {u"AHEA", u"AHE-A", 8},
        {u"HSA", u"HSA", 8},
        {u"DISC", u"Discipline", 24},
        {u"DISCCL", u"Code + Libellé", 24},
        {u"DISCCODE", u"Code", 8},
        {u"DISCLIB", u"Libellé", 15},
        {u"MH", u"Maxi Heures", 30},
        {u"STATUT", u"Statut", 50},
        {u"CDC", u"Nombre de conseils de classe", 8},
        {u"ABSENCE", u"Absences", 8},
        {u"ABREV", u"Abréviation", 5},
        {u"Coord", u"Coordonnées", 0},
        {u"DP", u"Demi pension", 6},
        {u"LOGIN", u"Identifiant de connexion", 32},
        {u"MDP", u"Mot de passe", 12},
        {u"Infos", u"Informations", 40},
        {u"CLASSES", u"Classes", 30},
        {u"Matiere", u"Matière préférentielle", 30},
        {u"NOMJEUNEFILLE", u"Nom de jeune fille", 30},
        {u"DATENAIS", u"Né(e) le", 10},
        {u"LIEUNAI", u"Lieu naissance", 30},
        {u"NINSEE", u"Numéro Insee", LongueurNumeroInsee},
        {u"DISCRECRUT", u"Discipline recrutement", 24},
        {u"DISCRECRUTCL", u"Code + Libellé", 24},
        {u"DISCRECRUTCODE", u"Code", 8},
        {u"DISCRECRUTLIBELLE", u"Libellé", 15},
        {u"DATEAFFEC", u"Date d'affectation", 10},
        {u"MODAFFEC", u"Modalité d'affectation", 25},
        {u"MODSERV", u"Modalité de service", 25},
        {u"DATEINSP", u"Date d'inspection", 10},
        {u"NOTEINSP", u"Note d'inspection", 8},
        {u"GRADE", u"Grade", 25},
        {u"DATEGRADE", u"Date du grade", 10},
        {u"ECHELON", u"Echelon dans le grade", 8},
        {u"DATEENTREEECHELON", u"Date d'entrée dans l'échelon", 10},
        {u"DIPLOME", u"Diplôme", 60},
        {u"FONCTION", u"Fonction", 25},
        {u"SUPPORT", u"Support", 10},
        {u"NATURESUPPORT", u"Nature du support", 25},
    };
    return TUtilitaireImport::InsererColonnesCoordonnees(
        u"Coord", std::vector<TypeViewImportExportChamp>(std::begin(table), std::end(table)));
}

std::vector<TypeViewImportExportChampCategorie> TExportProfesseur::Categories() {
    static const char16_t* const discipline[] = {u"DISCCL", u"DISCCODE", u"DISCLIB"};
    static const char16_t* const administratifs[] = {
        u"DISCRECRUT", u"DISCRECRUTCL", u"DISCRECRUTCODE", u"DISCRECRUTLIBELLE", u"DATEAFFEC",
        u"MODAFFEC",   u"MODSERV",      u"DATEINSP",       u"NOTEINSP",          u"GRADE",
        u"DATEGRADE",  u"ECHELON",      u"DATEENTREEECHELON", u"DIPLOME",        u"FONCTION",
        u"SUPPORT",    u"NATURESUPPORT"};
    // The recruitment discipline's columns bear the teaching discipline's labels: a category
    // of their own under "VS" tells them apart.
    static const char16_t* const recrutement[] = {u"DISCRECRUTCL", u"DISCRECRUTCODE", u"DISCRECRUTLIBELLE"};
    std::vector<TypeViewImportExportChampCategorie> categories;
    for (const char16_t* nom : discipline) categories.push_back({nom, u"Discipline"});
    for (const char16_t* nom : administratifs) categories.push_back({nom, u"VS"});
    for (const char16_t* nom : recrutement) categories.push_back({nom, u"Disc. Recrutement"});
    return categories;
}

void TExportProfesseur::DeclarerChamps() {
    TExportTlx::DeclarerChamps();
    auto texte = [&](const char16_t* ANom, const char16_t* AColonne) {
        auto* champ = new TChampExportString(ANom, AColonne, false);
        AjouterChamp(champ);
        return champ;
    };
    auto duree = [&](const char16_t* ANom, const char16_t* AColonne) {
        AjouterChamp(new TChampExportDuree(ANom, AColonne, false));
    };
    auto entier = [&](const char16_t* ANom, const char16_t* AColonne) {
        AjouterChamp(new TChampExportInteger(ANom, AColonne, false));
    };
    auto date = [&](const char16_t* ANom, const char16_t* AColonne) {
        AjouterChamp(new TChampExportDate(ANom, AColonne, false));
    };
    FNumero = texte(u"NUMERO", u"NUMERO");
    texte(u"CIVILITE", u"CIVILITE");
    texte(u"NOM", u"NOM");
    texte(u"PRENOM", u"PRENOM");
    duree(u"APPORT", u"APPORT");
    duree(u"Occupation", u"OCCUPATION");
    duree(u"OccPOND", u"OCC POND");
    duree(u"AHEE", u"AHE-E");
    duree(u"AHEA", u"AHE-A");
    duree(u"HSA", u"HSA");
    texte(u"DISC", u"DISCIPLINE");
    texte(u"MH", u"MH");
    AjouterChamp(new TChampExportStatutTlx(u"STATUT", u"STATUT", false));
    entier(u"CDC", u"NB CDC");
    entier(u"ABSENCE", u"ABSENCE");
    texte(u"ABREV", u"ABREV");
    texte(u"DP", u"D.P.");
    AjouterChamp(FCoordonnees = new TChampExportCoordonnees(
                     u"Coord",
                     {tcoordAdresse, tcoordPays, tcoordDepartement, tcoordFixe, tcoordPortable, tcoordIndicatif,
                      tcoordPortableIndic, tcoordAccepteSMS, tcoordEmail},
                     u""));
    texte(u"Infos", u"INFOS.");
    texte(u"CLASSES", u"CLASSES");
    texte(u"Matiere", u"MAT PREF");
    AjouterChamp(FFamilles = new TChampExportFamillesTlx(u"FAMILLES", u"FAMILLE", FAM_Professeur));
    texte(u"NOMJEUNEFILLE", u"NOM JFILLE");
    date(u"DATENAIS", u"DATE_NAISS");
    texte(u"LIEUNAI", u"LIEU NAISS");
    texte(u"NINSEE", u"N INSEE");
    if (UtilisateurADroit(DroitChampsAdministratifs)) {
        texte(u"DISCRECRUT", u"DISC_RECRU");
        date(u"DATEAFFEC", u"DATEAFFECT");
        texte(u"MODAFFEC", u"MOD AFFECT");
        texte(u"MODSERV", u"MOD SERVICE");
        date(u"DATEINSP", u"DATEINSP");
        AjouterChamp(new TChampExportDouble(u"NOTEINSP", u"NOTE INSPEC", false));
        texte(u"GRADE", u"GRADE");
        date(u"DATEGRADE", u"DATEGRADE");
        entier(u"ECHELON", u"ECHELGRADE");
        date(u"DATEENTREEECHELON", u"DATEECHEL");
        texte(u"DIPLOME", u"DIPLOME");
        AjouterChamp(new TChampExportFonctionTlx(u"FONCTION", u"FONCTION", false));
        texte(u"SUPPORT", u"SUPPORT");
        AjouterChamp(new TChampExportNatureSupportTlx(u"NATURESUPPORT", u"NATURE SUPP", false));
    }
    if (UtilisateurADroit(DroitLogin)) texte(u"LOGIN", u"LOGIN");
    if (UtilisateurADroit(DroitMotDePasse)) texte(u"MDP", u"MDP");
}

namespace {

// The teacher's entries in the class councils of every session of the base.
int32_t NombreConseilsProfesseur(TBaseXiBrv* ABase, uint32_t AProfesseur) {
    if (!ABase->XiSessionConseil() || !ABase->RequetesConseils()) return 0;
    size_t nombre = 0;
    for (uint32_t session : ABase->XiSessionConseil()->TousLesNumeros())
        nombre += ABase->RequetesConseils()->ConseilsDeLaRessource(session, Professeur, AProfesseur, false).size();
    return int32_t(nombre);
}

// The names, in name order, of the classes met by the teacher's courses over the year.
String ClassesProfesseur(TBaseXiBrv* ABase, uint32_t AProfesseur) {
    if (!ABase->ParametresAnnee() || !ABase->RequetesVisuRessource()) return {};
    const TypeDomaine& annee = ABase->ParametresAnnee()->DomaineAnnee();
    TypeEnsembleCardinal classes;
    for (uint32_t cours : TRelationCoursRessource::ListeCoursDeRessource(ABase, Professeur, AProfesseur, annee))
        classes.Add(std::span<const uint32_t>(TRelationCoursRessource::ListeClassesDuCours(ABase, cours, annee)));
    const std::vector<uint32_t> numeros = classes.GetItems();
    return ABase->RequetesVisuRessource()->NomsClassesTriees(numeros, u", ");
}

} // namespace

void TExportProfesseur::InitialiserExport(TCibleExport*) {
    // Whatever locale an import left, values are written as the user writes them.
    TChampImportExport::SetLocaleMode(TChampImportExport::LocaleUtilisateur);
    FCptData = 0;
    FCptSsLigne = 1;
    FProfesseurs.clear();
    // The reserved teachers (the empty one, the one not yet designated) are nobody's.
    if (TXiProfesseur* professeurs = TableBaseCourante<TXiProfesseur>())
        FProfesseurs = professeurs->NumerosProfesseursNonReserves();
    // The same rights decide, line by line, what is filled.
    FAvecAdministratif = UtilisateurADroit(DroitChampsAdministratifs);
    FAvecLogin = UtilisateurADroit(DroitLogin);
    FAvecMotDePasse = UtilisateurADroit(DroitMotDePasse);
    if (FProgression) FProgression->SetMaximum(int32_t(FProfesseurs.size()));
}

String TExportProfesseur::NumeroDeLigne(TOptionsFormatImportExport* AFormat) const {
    if (!AFormat || AFormat->FOptionListe != tfelUneParLigne) return IntToStr(FCptData);
    char ligne[16];
    std::snprintf(ligne, sizeof ligne, "%03d", FCptSsLigne);
    return IntToStr(FCptData) + u"." + FromUtf8(ligne);
}

bool TExportProfesseur::ProchainTupleExport(TCibleExport* ACible, TCorrespondanceExport*) {
    TOptionsFormatImportExport* format = ACible ? ACible->GetOptionsFormat() : nullptr;
    bool premiereLigne = true;
    if (FCptData == 0) {
        FCptData = 1;
        FCptSsLigne = 1;
    } else if (format && format->FOptionListe == tfelUneParLigne) {
        ++FCptSsLigne;
        if (FCptSsLigne > FFamilles->GetNombreLignes()) {
            FCptSsLigne = 1;
            ++FCptData;
        } else {
            premiereLigne = false;
        }
    } else {
        ++FCptData;
    }
    if (FCptData > int32_t(FProfesseurs.size())) return false;
    if (premiereLigne) RemplirChamps(FProfesseurs[size_t(FCptData - 1)], ACible);
    FNumero->FVal = NumeroDeLigne(format);
    return true;
}

void TExportProfesseur::RemplirChamps(uint32_t ANumero, TCibleExport* ACible) {
    TOptionsFormatImportExport* format = ACible ? ACible->GetOptionsFormat() : nullptr;
    for (TChampImportExport* champ : FChamps) champ->InitialiserValeur();
    TXiProfesseur* professeurs = TableBaseCourante<TXiProfesseur>();
    TypeProfesseur p{};
    if (!professeurs || !professeurs->TryLireArticle(ANumero, p)) return;
    auto texte = [&](const char16_t* ANom, const String& AValeur) {
        if (auto* champ = dynamic_cast<TChampExportString*>(GetChampParNomRef(ANom))) champ->FVal = AValeur;
    };
    auto duree = [&](const char16_t* ANom, TypeDuree AValeur) {
        if (auto* champ = dynamic_cast<TChampExportDuree*>(GetChampParNomRef(ANom))) champ->FVal = AValeur;
    };
    auto entier = [&](const char16_t* ANom, int32_t AValeur) {
        if (auto* champ = dynamic_cast<TChampExportInteger*>(GetChampParNomRef(ANom))) champ->FVal = AValeur;
    };
    auto date = [&](const char16_t* ANom, TDateTime AValeur) {
        if (auto* champ = dynamic_cast<TChampExportDate*>(GetChampParNomRef(ANom))) champ->FVal = AValeur;
    };
    // The label of an article of a reference table, empty when none.
    auto libelle = [](auto* ATable, uint32_t AArticle, auto AMembre) -> String {
        if (!ATable || !AArticle || !ATable->Existe(AArticle)) return {};
        return ATable->GetArticle(AArticle, 2)->Contenu().*AMembre;
    };
    texte(u"CIVILITE", libelle(TableBaseCourante<TXiCivilite>(), p.NumeroCivilite, &TypeCivilite::Nom));
    FFamilles->SetValeur(format, ANumero, 0);
    texte(u"NOM", p.Nom);
    texte(u"PRENOM", p.Prenom);
    texte(u"ABREV", p.AbreviationNom);
    texte(u"Infos", p.Infos);
    texte(u"NINSEE", p.NumeroInsee);
    texte(u"NOMJEUNEFILLE", p.NomJeuneFille);
    duree(u"APPORT", p.QuotiteService);
    // The service figures as the occupation computations give them now, not as last stored.
    duree(u"Occupation", OccupationDeRessource(Professeur, ANumero));
    duree(u"OccPOND", OccupationPondereeProfesseur(ANumero));
    duree(u"AHEE", AHEProfesseur(ANumero));
    duree(u"AHEA", DechargeProfesseur(ANumero));
    duree(u"HSA", BilanServiceProfesseur(ANumero));
    entier(u"ABSENCE", int32_t(DemiJourneesAbsenceProfesseur(ANumero)));
    if (TBaseXiBrv* base = BaseCouranteClient()) {
        entier(u"CDC", NombreConseilsProfesseur(base, ANumero));
        texte(u"CLASSES", ClassesProfesseur(base, ANumero));
    }
    texte(u"DP", TUtilitaireImport::TexteJoursProfesseur(ANumero, false));
    texte(u"DISC", libelle(TableBaseCourante<TXiDiscipline>(), p.NumeroDiscipline, &TypeDiscipline::Nom));
    texte(u"MH", DureeEnHeuresMinutes(p.MaxHeuresServices));
    if (auto* statut = dynamic_cast<TChampExportStatutTlx*>(GetChampParNomRef(u"STATUT"))) statut->SetValeur(p.NumeroStatut);
    FCoordonnees->SetValeur(p.NumeroCoordonnees);
    texte(u"Matiere", libelle(TableBaseCourante<TXiMatiere>(), p.NumeroMatierePref, &TypeMatiere::Libelle));
    date(u"DATENAIS", p.DateNaissance);
    texte(u"LIEUNAI", libelle(TableBaseCourante<TXiVille>(), p.NumeroVilleNaissance, &TypeVille::Libelle));
    if (FAvecAdministratif) {
        TXiDiscipline* disciplines = TableBaseCourante<TXiDiscipline>();
        TypeDiscipline recrutement{};
        if (disciplines && p.NumeroDisciplineRecrut && disciplines->TryLireArticle(p.NumeroDisciplineRecrut, recrutement))
            texte(u"DISCRECRUT", recrutement.Nom + u"   " + recrutement.Libelle);
        date(u"DATEAFFEC", p.DateAffectation);
        texte(u"MODAFFEC", libelle(TableBaseCourante<TXiModaliteAffectation>(), p.NumeroModaliteAffectation,
                                   &TypeModaliteAffectation::Libelle));
        texte(u"MODSERV", libelle(TableBaseCourante<TXiModaliteService>(), p.NumeroModaliteService,
                                  &TypeModaliteService::Libelle));
        date(u"DATEINSP", p.DateInspection);
        if (auto* note = dynamic_cast<TChampExportDouble*>(GetChampParNomRef(u"NOTEINSP"))) note->FVal = p.NoteInspection;
        texte(u"GRADE", libelle(TableBaseCourante<TXiGrade>(), p.NumeroGrade, &TypeGrade::Libelle));
        date(u"DATEGRADE", p.DateGrade);
        entier(u"ECHELON", int32_t(p.EchelonGrade));
        date(u"DATEENTREEECHELON", p.DateEntreeEchelon);
        texte(u"DIPLOME", p.Diplome);
        if (auto* f = dynamic_cast<TChampExportFonctionTlx*>(GetChampParNomRef(u"FONCTION"))) f->SetValeur(p.NumeroFonctionProf);
        static const char16_t* const supports[] = {u"Principal", u"Secondaire", u"Gelé"};
        texte(u"SUPPORT", size_t(p.Support) < std::size(supports) ? supports[p.Support] : u"");
        if (auto* n = dynamic_cast<TChampExportNatureSupportTlx*>(GetChampParNomRef(u"NATURESUPPORT")))
            n->SetValeur(p.NumeroNatureSupport);
    }
    if (FAvecLogin || FAvecMotDePasse) {
        TXiAuthentifiant* authentifiants = TableBaseCourante<TXiAuthentifiant>();
        TypeAuthentifiant a{};
        if (authentifiants && p.NumeroAuthentifiant && authentifiants->TryLireArticle(p.NumeroAuthentifiant, a)) {
            if (FAvecLogin) texte(u"LOGIN", a.Login.EnChaineOuVide());
            if (FAvecMotDePasse) texte(u"MDP", a.MotDePasse.EnChaineOuVide());
        }
    }
}

std::vector<String> TExportProfesseur::GetNomRefChampsParNomColonneAffichage(const String& ANomColonne) {
    static const std::pair<const char16_t*, std::vector<String>> correspondances[] = {
        {u"ColProfCiv", {u"CIVILITE"}},
        {u"ColProfNom", {u"NOM"}},
        {u"ColProfPrenom", {u"PRENOM"}},
        {u"ColProfFamille", {u"FAMILLES"}},
        {u"ColProfDemiPension", {u"DP"}},
        {u"ColProfAbreviation", {u"ABREV"}},
        {u"ColProfApp", {u"APPORT"}},
        {u"ColProfOcc", {u"Occupation"}},
        {u"ColProfPond", {u"OccPOND"}},
        {u"ColProfAHE", {u"AHEE"}},
        {u"ColProfDecharge", {u"AHEA"}},
        {u"ColProfHSA", {u"HSA"}},
        {u"ColProfDisci", {u"DISC"}},
        {u"ColProfMh", {u"MH"}},
        {u"ColProfSta", {u"STATUT"}},
        {u"ColProfAbs", {u"ABSENCE"}},
        {u"ColProfCns", {u"CDC"}},
        {u"ColInfosProf", {u"Infos"}},
        {u"ColProfClasses", {u"CLASSES"}},
        {u"ColProfEmail", {u"Coord~EMAIL"}},
        {u"ColProfCodeGrade", {u"GRADE"}},
        {u"ColProfDateGrade", {u"DATEGRADE"}},
        {u"ColProfEchelonGrade", {u"ECHELON"}},
        {u"ColProfDateEchelon", {u"DATEENTREEECHELON"}},
        {u"ColProfModAffectatuin", {u"MODAFFEC"}},
        {u"ColProfDateAffectation", {u"DATEAFFEC"}},
        {u"ColProfModService", {u"MODSERV"}},
        {u"ColProfDateInspection", {u"DATEINSP"}},
        {u"ColProfFonction", {u"FONCTION"}},
        {u"ColProfNatureSupport", {u"NATURESUPPORT"}},
        {u"ColProfSupport", {u"SUPPORT"}},
        {u"ColProfCivPrenomNom", {u"CIVILITE", u"NOM", u"PRENOM"}},
        {u"ColProfNomEtPrenom", {u"NOM", u"PRENOM"}},
        {u"ColProfMatierePref", {u"Matiere"}},
        {u"ColProfLogin", {u"LOGIN"}},
        {u"ColProfMDP", {u"MDP"}},
    };
    for (const auto& [colonne, champs] : correspondances)
        if (ANomColonne == colonne) return champs;
    return {};
}

int32_t TExportProfesseur::ExporterVersFichier(const String& ANomFichier, TCorrespondanceExport* ACorresp,
                                               TOptionsFormatImportExport* AOptions, char16_t ASeparateur,
                                               bool AAvecEntete) {
    // Written whole in memory, then into the file with the owner's rights alone, whatever an
    // earlier file of that name allowed.
    TMemoryStream flux;
    TCibleExportTxt cible(&flux, TEncoding::UTF8(), ASeparateur, AOptions);
    cible.FAvecEntete = AAvecEntete;
    const int32_t lignes = LancerExport(&cible, ACorresp, nullptr, nullptr);
    if (!platform::ReplaceFileContent(CheminSysteme(ANomFichier), flux.Memory(), size_t(flux.Size()), 0600, false))
        throw EFCreateError(Format(rtl_messages::SFCreateErrorEx, ANomFichier, SysErrorMessage(errno)));
    return lignes;
}
