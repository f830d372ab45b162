#include "exchange/timetable/ImportEleve.h"

#include <algorithm>

#include "declarations/classes/ServicesClasses.h"
#include "declarations/classes/ServicesGroupes.h"
#include "declarations/pupils/ServiceEleve.h"
#include "engine/client/AppelsServices.h"
#include "exchange/framework/TexteDelimite.h"
#include "exchange/framework/VuesImportExport.h"
#include "declarations/pupils/ServicesResponsables.h"
#include "declarations/subjects/ServicesMatieresEleves.h"
#include "exchange/timetable/ChampImport3Etats.h"
#include "exchange/timetable/ChampImportCoordonnees.h"
#include "exchange/timetable/ChampImportFamillesTlx.h"
#include "exchange/timetable/ChampImportResponsable.h"
#include "exchange/timetable/ChampImportStructuresTlx.h"
#include "exchange/timetable/RapportDetaille.h"
#include "exchange/timetable/UtilitaireImport.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/rtl/Format.h"
#include "foundation/text/Comparaisons.h"
#include "tables/common/ServicesBase.h"
#include "queries/eleves/RequetesEleve.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/pattern/TablePattern.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_RelationEleveResponsable.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/timetable/TableBrv_RelationMatiereEleve.h"

TLX_CLASS_IMPL(TImportEleve)

namespace {
constexpr const char16_t* NomsResponsables[2] = {u"Responsable1", u"Responsable2"};
constexpr const char16_t* SuffixesResponsables[2] = {u"R1_", u"R2_"};

// A second guardian receives the mail by default only where the first one's would not reach
// them: no first guardian named, or another postal address (lines, postal code, town).
bool SecondResponsableDestinataireDuCourrier(uint32_t AEleve, uint32_t ASecond) {
    TXiRelationEleveResponsable* liens = TableBaseCourante<TXiRelationEleveResponsable>();
    TXiResponsable* responsables = TableBaseCourante<TXiResponsable>();
    TXiCoordonnees* coordonnees = TableBaseCourante<TXiCoordonnees>();
    TypeResponsable premier{}, second{};
    if (!responsables->TryLireArticle(liens->ResponsableLegal(AEleve, 1), premier) || Trim(premier.Nom).empty())
        return true;
    responsables->TryLireArticle(ASecond, second);
    TypeCoordonnees a{}, b{};
    if (coordonnees) {
        coordonnees->TryLireArticle(premier.NumeroCoordonnees, a);
        coordonnees->TryLireArticle(second.NumeroCoordonnees, b);
    }
    return !AnsiSameText(a.Adresse1, b.Adresse1) || !AnsiSameText(a.Adresse2, b.Adresse2) ||
           !AnsiSameText(a.Adresse3, b.Adresse3) || !AnsiSameText(a.Adresse4, b.Adresse4) ||
           !AnsiSameText(a.CodePostal, b.CodePostal) || a.NumeroVille != b.NumeroVille;
}

// A national number in its one form: without the spaces a printed list or a spreadsheet puts
// between its groups (no-break ones included), in capitals; "070 000 001ab" is "070000001AB".
String NumeroNationalNormalise(const String& ANumero) {
    String numero;
    for (char16_t c : ANumero)
        if (!EstBlancDeBord(c)) numero += c;
    return UpperCase(numero);
}

} // namespace

uint32_t TImportEleve::DetenteurNumeroNational(TXiEleve* AEleves, const String& ANumeroLu) {
    const String normal = NumeroNationalNormalise(ANumeroLu);
    if (normal.empty()) return 0;
    TypeEleve cle{};
    for (const String& numero : {normal, Trim(ANumeroLu)}) {
        cle.NumeroNational = numero;
        if (const uint32_t detenteur = AEleves->IndexNumeroNational->Chercher(cle)) return detenteur;
    }
    // A number an earlier import stored as it was typed ("070000001ab", "070 000 001AB") is the
    // same number written otherwise. The pupils holding such a number are read once a run, by
    // the number's one form; each found is read again, the run having maybe changed his number.
    if (!FNumerosNonNormauxLus) {
        FNumerosNonNormauxLus = true;
        FNumerosNonNormaux.clear();
        for (uint32_t numero : AEleves->TousLesNumeros()) {
            TypeEleve eleve{};
            if (!AEleves->TryLireArticle(numero, eleve) || eleve.NumeroNational.empty()) continue;
            String forme = NumeroNationalNormalise(eleve.NumeroNational);
            if (forme != eleve.NumeroNational) FNumerosNonNormaux.try_emplace(std::move(forme), numero);
        }
    }
    const auto trouve = FNumerosNonNormaux.find(normal);
    if (trouve == FNumerosNonNormaux.end()) return 0;
    TypeEleve eleve{};
    if (AEleves->TryLireArticle(trouve->second, eleve) && NumeroNationalNormalise(eleve.NumeroNational) == normal)
        return trouve->second;
    FNumerosNonNormaux.erase(trouve);
    return 0;
}

std::vector<TypeViewImportExportChamp> TImportEleve::Colonnes() {
    static const TypeViewImportExportChamp table[] = {
        {u"NUMERO", u"N° d'élève", 10},
        {u"CIVILITE", u"Civilité", 20},
        {u"NOM", u"Nom", 25},
        {u"PRENOM", u"Prénom", 25},
        {u"DATEDENAIS", u"Né(e) le", 10},
        {u"LIEUNAISS", u"Lieu naissance", 36},
        {u"PAYSNAISS", u"Pays naissance", 30},
        {u"NATIONALIT", u"Nationalité", 30},
        {u"SEXE", u"Sexe", 4},
        {u"NUMERONATI", u"Numéro national", 16},
        {u"FAMILLE", u"Famille", 255},
        {u"ELVCoord", u"Coordonnées", 0},
        {u"Classe", u"Classe", 30},
        {u"Groupe", u"Groupes d'appartenance", 255},
        {u"ClassePrec", u"Classe", 30},
        {u"REDOUBLANT", u"Redoublant", 1},
        {u"REDOUBLANTPrec", u"Redoublant", 1},
        {u"Formation", u"Formation", 40},
        {u"FormationPrec", u"Formation", 40},
        {u"Regime", u"Régime", 50},
        {u"RegimePrec", u"Régime", 50},
        {u"Options", u"", 0},
        {u"ProvCode", u"Provenance (code)", 1},
        {u"ProvLib", u"Provenance (libellé)", 40},
        {u"DateSortie", u"Date de sortie de l'établissement", 10},
        {u"MotifCode", u"Motif de sortie (code)", 2},
        {u"MotifLib", u"Motif de sortie (libellé)", 40},
        {u"RegCode", u"Régime sortie (code)", 3},
        {u"RegCodePrec", u"Régime sortie (code)", 3},
        {u"RegLib", u"Régime sortie (description)", 255},
        {u"RegLibPrec", u"Régime sortie (description)", 255},
        {u"StatCode", u"Statut (code)", 2},
        {u"StatCodePrec", u"Statut (code)", 2},
        {u"StatLib", u"Statut (libellé)", 40},
        {u"StatLibPrec", u"Statut (libellé)", 40},
        {u"AdhTransp", u"Adhésion transport", 1},
        {u"DebutScol", u"Date début de scolarité", 10},
        {u"DebutScolPrec", u"Date début de scolarité", 10},
        {u"FinScol", u"Date fin de scolarité", 10},
        {u"FinScolPrec", u"Date fin de scolarité", 10},
        {u"Assure", u"Assurances", 0},
        {u"NoSS", u"Numéro sécurité sociale", 30},
        {u"NoSSCle", u"Clé sécurité sociale", 30},
        {u"AssRespC", u"Assurance responsabilité civile", 255},
        {u"NoAss", u"Numéro contrat assurance", 255},
        {u"Mutuelle", u"Mutuelle", 255},
        {u"Cotisation", u"Cotisation", 5},
        {u"MotifNonCotis", u"Motif non cotisation", 255},
    };
    std::vector<TypeViewImportExportChamp> vue;
    size_t marqueur = 0;
    while (String(table[marqueur].NomRef) != u"Options") vue.push_back(table[marqueur++]);
    for (int32_t k = 1; k <= 12; ++k) vue.push_back({u"Options" + IntToStr(k), u"Option " + IntToStr(k), 30});
    for (int32_t k = 1; k <= 12; ++k)
        vue.push_back({u"OptionsPrec" + IntToStr(k), u"Option " + IntToStr(k) + u" prec.", 30});
    // The row right after the marker ("ProvCode") is not offered; the import still reads it.
    for (size_t i = marqueur + 2; i < std::size(table); ++i) vue.push_back(table[i]);
    vue = TUtilitaireImport::InsererColonnesCoordonnees(u"ELVCoord", vue);
    for (size_t n = 0; n < 2; ++n) {
        vue.push_back({NomsResponsables[n], NomsResponsables[n], 0});
        vue = TUtilitaireImport::InsererColonnesResponsable(NomsResponsables[n], SuffixesResponsables[n], vue);
    }
    return vue;
}

std::vector<TypeViewImportExportChampCategorie> TImportEleve::Categories() {
    static const char16_t* const enCours[] = {u"Classe",  u"Groupe",   u"Formation", u"REDOUBLANT",
                                              u"Regime",  u"RegCode",  u"RegLib",    u"StatCode",
                                              u"StatLib", u"DebutScol", u"FinScol"};
    static const char16_t* const precedente[] = {u"ClassePrec",  u"FormationPrec", u"REDOUBLANTPrec",
                                                 u"RegimePrec",  u"RegCodePrec",   u"RegLibPrec",
                                                 u"StatCodePrec", u"StatLibPrec",  u"DebutScolPrec",
                                                 u"FinScolPrec"};
    const String anneeEnCours = u"Année en cours";
    const String anneePrecedente = u"Année précédente";
    const String options = u"Options";
    std::vector<TypeViewImportExportChampCategorie> categories;
    for (const char16_t* nom : enCours) categories.push_back({nom, anneeEnCours});
    for (const char16_t* nom : precedente) categories.push_back({nom, anneePrecedente});
    for (const auto& [prefixe, annee] : {std::pair{u"Options", anneeEnCours}, std::pair{u"OptionsPrec", anneePrecedente}})
        for (int32_t k = 1; k <= 12; ++k) {
            const String nom = prefixe + IntToStr(k);
            categories.push_back({nom, annee});
            categories.push_back({nom, options});
        }
    return categories;
}

std::vector<String> TImportEleve::NomsColonnesSecretes() const {
    std::vector<String> noms;
    for (const char16_t* suffixe : SuffixesResponsables) {
        noms.push_back(u"UID" + String(suffixe));
        noms.push_back(u"MDP" + String(suffixe));
    }
    return noms;
}

void TImportEleve::DeclarerAnnee(TypeImportInfoAnnee& AAnnee, const String& ASuffixe) {
    const bool precedente = AAnnee.GenreAnnee == IA_Precedente;
    for (size_t k = 0; k < AAnnee.Options.size(); ++k)
        AjouterChamp(AAnnee.Options[k] = new TChampImportString(
                         (precedente ? u"OptionsPrec" : u"Options") + IntToStr(int32_t(k + 1)), false, 30));
    // The previous year has no class of its own, only the class's name.
    if (precedente)
        AjouterChamp(FClassePrec = new TChampImportString(u"ClassePrec", false, 30));
    else
        AjouterChamp(FClasseEnCours = new TChampImportStructuresTlx(u"Classe", false));
    AjouterChamp(AAnnee.Formation = new TChampImportString(u"Formation" + ASuffixe, false, 40));
    AjouterChamp(AAnnee.Redouble = new TChampImportBoolean(u"REDOUBLANT" + ASuffixe, false));
    // A mapped column left empty says "not repeating".
    AAnnee.Redouble->FListeValeurs.emplace_back(u"", false);
    AjouterChamp(AAnnee.RegimeEleve = new TChampImportString(u"Regime" + ASuffixe, false, 50));
    // A label with its code: the exit regime's label is required once its code is mapped, and so
    // is the current status's.
    AAnnee.RegimeSortie = new TChampImportString(u"RegLib" + ASuffixe, true, 255);
    AAnnee.RegimeSortie_Code = new TChampImportString(u"RegCode" + ASuffixe, false, 3);
    AjouterChamp(new TChampImport(precedente ? u"RSP" : u"RS", false, {AAnnee.RegimeSortie, AAnnee.RegimeSortie_Code}));
    AAnnee.StatutEleve = new TChampImportString(u"StatLib" + ASuffixe, !precedente, 40);
    AAnnee.StatutEleve_Code = new TChampImportString(u"StatCode" + ASuffixe, false, 2);
    AjouterChamp(new TChampImport(precedente ? u"SEP" : u"SE", false, {AAnnee.StatutEleve, AAnnee.StatutEleve_Code}));
    AjouterChamp(AAnnee.DateDebutScol = new TChampImportDate(u"DebutScol" + ASuffixe, false));
    AjouterChamp(AAnnee.DateFinScol = new TChampImportDate(u"FinScol" + ASuffixe, false));
}

void TImportEleve::DeclarerChamps() {
    TImportTlx::DeclarerChamps();
    AjouterChamp(FNom = new TChampImportString(u"NOM", true, 25));
    AjouterChamp(FPrenom = new TChampImportString(u"PRENOM", true, 25));
    AjouterChamp(FCivil = new TChampImportString(u"CIVILITE", false, 20));
    AjouterChamp(FDateNaiss = new TChampImportDate(u"DATEDENAIS", false));
    FDateNaiss->FDatePassee = true;
    FDateNaiss->FAnneesPassees = AnneesNaissance;
    AjouterChamp(FLieuNaiss = new TChampImportString(u"LIEUNAISS", false, 36));
    AjouterChamp(FPaysNaiss = new TChampImportString(u"PAYSNAISS", false, 30));
    AjouterChamp(FNation = new TChampImportString(u"NATIONALIT", false, 30));
    AjouterChamp(FSexe = new TChampImportSexe(u"SEXE", false));
    AjouterChamp(FNumNation = new TChampImportString(u"NUMERONATI", false, 16));
    FNumNation->FRefuserNotationScientifique = true;
    FNumNation->FSansEspacesInternes = true;
    AjouterChamp(FFamille = new TChampImportFamillesTlx(u"FAMILLE", FAM_Eleve, false));
    AjouterChamp(FDateSortie = new TChampImportDate(u"DateSortie", false));
    FMotifSortie = new TChampImportString(u"MotifLib", true, 40);
    FMotifSortieCode = new TChampImportString(u"MotifCode", false, 2);
    AjouterChamp(new TChampImport(u"MOTIFS", false, {FMotifSortie, FMotifSortieCode}));
    FProvenance = new TChampImportString(u"ProvLib", true, 40);
    FProvenanceCode = new TChampImportString(u"ProvCode", false, 1);
    AjouterChamp(new TChampImport(u"PROV", false, {FProvenance, FProvenanceCode}));
    AjouterChamp(FAdhTransport = new TChampImportBoolean(u"AdhTransp", false));
    AjouterChamp(FCoordonnees = new TChampImportCoordonnees(
                     u"ELVCoord",
                     {tcoordAdresse, tcoordPays, tcoordDepartement, tcoordPortable, tcoordIndicatif, tcoordAccepteSMS,
                      tcoordEmail},
                     false, u""));
    FAnneeEnCours.GenreAnnee = IA_EnCours;
    DeclarerAnnee(FAnneeEnCours, u"");
    FRedoublant = FAnneeEnCours.Redouble;
    FAnneePrecedente.GenreAnnee = IA_Precedente;
    DeclarerAnnee(FAnneePrecedente, u"Prec");
    const TSetChampsResponsable champsResponsable{trespParente,          trespAvecCode,         trespCivilite,
                                                  trespAccepteCourrier,  trespCoordAccepteSMS,  trespCoordPortableIndic,
                                                  trespCoordAdrPrivee,   trespCoordDepartement};
    for (size_t n = 0; n < 2; ++n)
        AjouterChamp(FResp[n] = new TChampImportResponsable(FXiBase, NomsResponsables[n], champsResponsable, false,
                                                            SuffixesResponsables[n]));
    // The insurance columns, offered under "Assurances".
    FNoSS = new TChampImportString(u"NoSS", false);
    FCleSS = new TChampImportString(u"NoSSCle", false);
    FRespC = new TChampImportString(u"AssRespC", false);
    FContrat = new TChampImportString(u"NoAss", false);
    FMut = new TChampImportString(u"Mutuelle", false);
    FCotise = new TChampImport3Etats(u"Cotisation", false);
    FMotifNC = new TChampImportString(u"MotifNonCotis", false);
    AjouterChamp(new TChampImport(u"Assure", false, {FNoSS, FCleSS, FRespC, FContrat, FMut, FCotise, FMotifNC}));
}

void TImportEleve::InitialiserImport(TCorrespondanceImport* ACorresp) {
    TImportTlx::InitialiserImport(ACorresp);
    FColonnesResponsablesConnues = {};
    FNumerosNonNormauxLus = false;
    FNumerosNonNormaux.clear();
    FFamille->FRapport = nullptr;
    if (!FEnSimulation && FRapportDetaille) {
        FRapportDetaille->DefinirEntitePrincipale(import_eleve_messages::RS_EntiteEleve, u"Eleve");
        // Both guardians fill the same columns of the guardians' list: each reference column
        // names the line's columns of either guardian that stand for it.
        for (TChampImportResponsable* responsable : FResp) {
            if (!ACorresp) break;
            TListeChampRapport definition, alias;
            responsable->RapportDefinition(ACorresp, definition, true);
            responsable->RapportDefinition(ACorresp, alias, false);
            FRapportDetaille->AjouterAssociationEntite(import_eleve_messages::RS_EntiteResponsable, definition, alias);
        }
        FFamille->FRapport = FRapportDetaille;
    }
    FFamille->InitialiserImport(ACorresp);
    if (!FEnSimulation) PasserEnGestionParEleves();
}

void TImportEleve::PasserEnGestionParEleves() {
    TBaseXiBrv* base = BaseCouranteClient();
    if (!base || !base->ParametresConfiguration() || base->ParametresConfiguration()->Valeurs().GestionParEleves)
        return;
    if (MessageSimple(true, import_eleve_messages::RS_QuestionSuppressionEffectifs, String(), GMS_Question,
                      TypeBoutonsMessageSimple{BMS_Oui, BMS_Non}, nullptr, false, true) == cReponseMessageSimpleOui) {
        // Every entry but the table's reserved empty one.
        auto saisis = [](TXi& ATable) {
            std::vector<uint32_t> numeros;
            for (uint32_t numero : ATable.TousLesNumeros())
                if (ATable.EstModifiable(numero)) numeros.push_back(numero);
            return numeros;
        };
        AppelerServiceTableau(&IServiceClasse::ModifierEffectifTableau, saisis(*base->XiClasse()), 0u);
        AppelerServiceTableau(&IServiceGroupe::ModifierEffectifTableau, saisis(*base->XiGroupe()), 0u);
        AppelerServiceTableau(&IServicePartieDeClasse::ModifierEffectifTableau, saisis(*base->XiPartieDeClasse()),
                              0u);
    }
    // The import goes on whatever the answer: its pupils make the head counts from now on.
    AppelerService(&IServiceParametresConfiguration::ModifierGestionParEleves, true);
}

uint32_t TImportEleve::ChercherParIdentite(const String& ANom, const String& APrenom, TDateTime ADateNaissance) {
    TXiEleve* eleves = TableBaseCourante<TXiEleve>();
    if (!eleves) return 0;
    const bool avecDate = ADateNaissance.Valeur > 0;
    // A pupil meeting any of the criteria; two or more: none.
    // The first names compared whatever apostrophe each was typed with (APrenom comes straight).
    using Critere = bool (*)(const TypeEleve&, const String&, TDateTime);
    const Critere criteres[] = {
        [](const TypeEleve& E, const String& P, TDateTime D) {
            return AnsiSameText(ApostrophesDroites(E.Prenom), P) && E.InfoNaissance.Date.Valeur == D.Valeur;
        },
        [](const TypeEleve& E, const String& P, TDateTime) {
            return AnsiSameText(ApostrophesDroites(E.Prenom), P) && E.InfoNaissance.Date.Valeur <= 0;
        },
        [](const TypeEleve& E, const String&, TDateTime D) {
            return E.Prenom.empty() && E.InfoNaissance.Date.Valeur == D.Valeur;
        },
        [](const TypeEleve& E, const String& P, TDateTime) { return AnsiSameText(ApostrophesDroites(E.Prenom), P); },
    };
    const size_t nombre = avecDate ? 3 : 4;
    const String prenom = ApostrophesDroites(APrenom);
    uint32_t trouve = 0;
    // The pupils of the name as typed, and as written with the other apostrophe.
    for (const String& nom : VariantesApostrophes(ANom)) {
        TypeEleve cle{};
        cle.Nom = nom;
        for (uint32_t numero : eleves->IndexIdentite->NumerosCorrespondants(cle, 1)) {
            if (numero == trouve) continue;
            const TypeEleve& eleve = eleves->GetArticle(numero, 2)->Contenu();
            for (size_t c = 0; c < nombre; ++c)
                if (criteres[c](eleve, prenom, ADateNaissance)) {
                    if (trouve) return 0;
                    trouve = numero;
                    break;
                }
        }
    }
    return trouve;
}

uint32_t TImportEleve::ChercherParNumeroNational(const String& ANumero, const String& ANom, const String& APrenom,
                                                TDateTime ADateNaissance) {
    TXiEleve* eleves = TableBaseCourante<TXiEleve>();
    if (!eleves || ANumero.empty()) return 0;
    const uint32_t detenteur = DetenteurNumeroNational(eleves, ANumero);
    TypeEleve eleve{};
    if (!detenteur || !eleves->TryLireArticle(detenteur, eleve)) return 0;
    // A number mistyped on the line must not rename another pupil: one named otherwise is taken
    // only when both birth dates are known and the same.
    const bool memesNoms = AnsiSameText(eleve.Nom, ANom) && AnsiSameText(eleve.Prenom, APrenom);
    const bool memeNaissance =
        ADateNaissance.Valeur > 0 && eleve.InfoNaissance.Date.Valeur == ADateNaissance.Valeur;
    const bool autreNaissance = ADateNaissance.Valeur > 0 && eleve.InfoNaissance.Date.Valeur > 0 &&
                                eleve.InfoNaissance.Date.Valeur != ADateNaissance.Valeur;
    return (memesNoms && !autreNaissance) || memeNaissance ? detenteur : 0;
}

uint32_t TImportEleve::TrouverMEF(const String& ATexte) {
    TXiMEF* mefs = TableBaseCourante<TXiMEF>();
    if (!mefs || Trim(ATexte).empty()) return 0;
    TypeMEF cle{};
    cle.LibelleLong = ATexte;
    if (const uint32_t numero = mefs->IndexLibelleLong->Chercher(cle, 1)) return numero;
    for (size_t coupure = 1; coupure < ATexte.size() && !Trim(ATexte.substr(coupure)).empty(); ++coupure) {
        const String code = Trim(ATexte.substr(0, coupure)).substr(0, 6);
        const String code2 = Trim(ATexte.substr(coupure)).substr(0, 5);
        if (const uint32_t numero = mefs->ChercherParCodes(code, code2)) return numero;
    }
    return 0;
}

bool TImportEleve::MettreAJourEleve(TCorrespondanceImport* ACorresp, uint32_t& ANumeroEleve) {
    namespace m = import_eleve_messages;
    TXiEleve* eleves = TableBaseCourante<TXiEleve>();
    const bool nouveau = ANumeroEleve == 0;
    TypeEleve eleve{};
    if (!eleves || (!nouveau && !eleves->TryLireArticle(ANumeroEleve, eleve))) {
        if (FRapportDetaille) AjouterErreurLigne(m::RS_EchecCreationEleve);
        return false;
    }
    // A new pupil starts as the pupil service would create it; it is created once its model is
    // complete, marked extracted, in one write.
    if (nouveau) {
        eleves->RemplirArticleDefaut(eleve);
        eleve.Nom = Trim(FNom->FVal);
        eleve.Prenom = Trim(FPrenom->FVal);
        eleve.InfoNaissance.Date = FDateNaiss->FVal;
    }
    const double sortieInitiale = eleve.DateSortieEtablissement.Valeur;
    TUtilitaireImport& u = TUtilitaireImport::Instance();
    FModifies.clear();
    auto modifie = [&](TChampImport* AChamp) { FModifies.push_back(AChamp); };
    auto associe = [&](TChampImport* AChamp) { return AChamp && ACorresp->EstAssocie(AChamp); };
    auto donne = [&](TChampImportString* AChamp) { return associe(AChamp) && !Trim(AChamp->FVal).empty(); };
    // Replace: a reference found or created, written when it differs.
    auto remplacer = [&](uint32_t& ACible, uint32_t ANumero, TChampImport* AChamp) {
        if (ANumero && ANumero != ACible) {
            ACible = ANumero;
            modifie(AChamp);
        }
    };
    bool cree = false;

    // Found by his national number, the pupil takes the line's name and first name.
    if (FParNumeroNational && !nouveau) {
        const String nom = Trim(FNom->FVal), prenom = Trim(FPrenom->FVal);
        if (!nom.empty() && nom != eleve.Nom) {
            eleve.Nom = nom;
            modifie(FNom);
        }
        if (!prenom.empty() && prenom != eleve.Prenom) {
            eleve.Prenom = prenom;
            modifie(FPrenom);
        }
    }
    // Fill: what the pupil still lacks.
    if (FPrenom->ValeurEstRenseignee() && eleve.Prenom.empty() && Trim(FPrenom->FVal) != eleve.Prenom) {
        eleve.Prenom = Trim(FPrenom->FVal);
        modifie(FPrenom);
    }
    if (associe(FDateNaiss) && FDateNaiss->ValeurEstRenseignee() && eleve.InfoNaissance.Date.Valeur <= 0) {
        eleve.InfoNaissance.Date = FDateNaiss->FVal;
        modifie(FDateNaiss);
    }
    if (associe(FSexe) && FSexe->FVal && !eleve.InfoNaissance.Sexe) {
        eleve.InfoNaissance.Sexe = true;
        modifie(FSexe);
    }
    if (donne(FCivil)) remplacer(eleve.NumeroCivilite, u.ChercherOuCreerCivilite(Trim(FCivil->FVal), cree), FCivil);
    if (donne(FLieuNaiss))
        remplacer(eleve.InfoNaissance.NumeroVilleNaissance, ChercherOuCreerVille(Trim(FLieuNaiss->FVal), cree),
                  FLieuNaiss);
    // Both countries are named by their nationality label ("Française"), as the national files write them.
    if (donne(FPaysNaiss))
        remplacer(eleve.InfoNaissance.NumeroPaysNaissance, ::ChercherOuCreerPays(Trim(FPaysNaiss->FVal), cree),
                  FPaysNaiss);
    if (donne(FNation))
        remplacer(eleve.InfoNaissance.NumeroPaysNat, ::ChercherOuCreerPays(Trim(FNation->FVal), cree), FNation);
    // A national number unless another pupil holds it.
    // Written in spaced groups or in lower case, it is the same number, stored in its one form.
    const String numNation = NumeroNationalNormalise(FNumNation->FVal);
    if (associe(FNumNation) && !numNation.empty() && numNation != NumeroNationalNormalise(eleve.NumeroNational)) {
        const uint32_t detenteur = DetenteurNumeroNational(eleves, FNumNation->FVal);
        if (detenteur && detenteur != ANumeroEleve) {
            if (FRapportDetaille) AjouterErreurChamp(FNumNation->Nom(), m::RS_NumeroNationalDejaAffecte);
        } else {
            eleve.NumeroNational = numNation;
            modifie(FNumNation);
        }
    }
    // A new pupil's families and other entities are listed after its creation, as they were met.
    auto familles = [&] {
        if (FFamille->ValeurEstRenseignee()) FFamille->CreerEtAssocierFamilles(ANumeroEleve);
    };
    if (!nouveau) familles();

    // The coordinates, merged into the stored ones.
    std::vector<String> autres;
    TypeCoordonnees coordonnees{};
    const bool coordonneesModifiees =
        FCoordonnees->MettreAJourLesCoordonnees(ACorresp, eleve.NumeroCoordonnees, autres, coordonnees);
    if (coordonneesModifiees)
        FCoordonnees->RapportDeModification(ACorresp, eleve.NumeroCoordonnees, coordonnees, FModifies);
    auto listerAutres = [&] {
        if (FRapportDetaille)
            for (const String& entite : autres) AjouterCreationEntite(entite);
    };
    if (!nouveau) listerAutres();

    if (associe(FAdhTransport) && FAdhTransport->FVal != eleve.AdhesionTransport) {
        eleve.AdhesionTransport = FAdhTransport->FVal;
        modifie(FAdhTransport);
    }
    if (donne(FProvenance))
        remplacer(eleve.NumeroProvenance,
                  ChercherOuCreerProvenance(Trim(FProvenance->FVal),
                                            associe(FProvenanceCode) ? Trim(FProvenanceCode->FVal) : String(), cree),
                  FProvenance);
    if (associe(FDateSortie) && FDateSortie->FVal.Valeur != eleve.DateSortieEtablissement.Valeur &&
        FDateSortie->ValeurEstRenseignee()) {
        eleve.DateSortieEtablissement = FDateSortie->FVal;
        modifie(FDateSortie);
    }
    if (donne(FMotifSortie))
        remplacer(eleve.NumeroMotifDeSortie,
                  ChercherOuCreerMotifDeSortie(Trim(FMotifSortie->FVal),
                                               associe(FMotifSortieCode) ? Trim(FMotifSortieCode->FVal) : String(),
                                               cree),
                  FMotifSortie);

    // Insurance: an empty cell leaves the stored number, key and policy.
    auto remplacerTexte = [&](String& ACible, TChampImportString* AChamp) {
        if (donne(AChamp) && AChamp->FVal != ACible) {
            ACible = AChamp->FVal;
            modifie(AChamp);
        }
    };
    remplacerTexte(eleve.NumeroSecuriteSociale.Numero, FNoSS);
    remplacerTexte(eleve.NumeroSecuriteSociale.Cle, FCleSS);
    if (donne(FRespC))
        remplacer(eleve.NumeroCompagnieAssurance, ChercherOuCreerCompagnieAssurance(Trim(FRespC->FVal), cree), FRespC);
    remplacerTexte(eleve.PoliceAssurance, FContrat);
    if (donne(FMut)) remplacer(eleve.NumeroMutuelle, ChercherOuCreerMutuelle(Trim(FMut->FVal), cree), FMut);
    if (associe(FCotise) && FCotise->FVal != eleve.CotisationMutuelle) {
        eleve.CotisationMutuelle = FCotise->FVal;
        modifie(FCotise);
    }
    if (donne(FMotifNC))
        remplacer(eleve.NumeroRaisonNonCotisationMutuelle,
                  ChercherOuCreerRaisonNonCotisationMutuelle(Trim(FMotifNC->FVal), cree), FMotifNC);

    const bool optionsEnCours = ImporterAnnee(ACorresp, FAnneeEnCours, eleve);
    const bool optionsPrecedentes = ImporterAnnee(ACorresp, FAnneePrecedente, eleve);

    // A known pupil with changes goes through the modification; so does a new pupil's exit date,
    // which the modification carries to the pupil's classes.
    bool modifier = !nouveau && (coordonneesModifiees || !FModifies.empty());
    if (nouveau) {
        eleve.EstExtrait = true;
        const bool sortie = eleve.DateSortieEtablissement.Valeur != sortieInitiale;
        modifier = sortie;
        if (!sortie) {
            ANumeroEleve = CreerParService(&IServiceEleve::CreerSurModeleAvecCoordonnees, eleve, coordonnees);
        } else if ((ANumeroEleve = CreerParService(&IServiceEleve::Creer, eleve.Nom, eleve.Prenom,
                                                   eleve.InfoNaissance.Date)) != 0) {
            TypeEleve stocke{};
            if (eleves->TryLireArticle(ANumeroEleve, stocke)) {
                eleve.Ident = stocke.Ident;
                eleve.NumeroAuthentifiant = stocke.NumeroAuthentifiant;
                eleve.NumeroAuthentifiantENT = stocke.NumeroAuthentifiantENT;
                eleve.NumeroAuthentifiantCAS = stocke.NumeroAuthentifiantCAS;
            }
        }
        if (!ANumeroEleve) {
            if (FRapportDetaille) AjouterErreurLigne(m::RS_EchecCreationEleve);
            return false;
        }
        if (FRapportDetaille) AjouterCreationEntite(m::RS_EntiteEleve, ANumeroEleve);
        familles();
        listerAutres();
    }
    const bool ecrit = !modifier || AppelerService(&IServiceEleve::ModifierSurModeleAvecCoordonnees, ANumeroEleve,
                                                   eleve, coordonnees, false, true, false, true, false);
    if (nouveau || coordonneesModifiees || !FModifies.empty()) {
        if (FRapportDetaille)
            for (TChampImport* champ : FModifies) {
                AJouterChampModifie(champ);
                if (!ecrit) AjouterErreurChamp(champ->Nom(), m::RS_EchecMiseAJour);
            }
    }
    if (FClasseEnCours->ValeurEstRenseignee()) ImporterClasses(ANumeroEleve);
    if (optionsEnCours || optionsPrecedentes) {
        // Every option of those years is replaced by the line's.
        std::vector<uint32_t> anciennes;
        if (TXiRelationMatiereEleve* options = TableBaseCourante<TXiRelationMatiereEleve>())
            for (uint32_t relation : options->NumerosRelationsDeLEleve(ANumeroEleve)) {
                const TypeGenreAnnee annee = options->GetArticle(relation, 2)->Contenu().GenreAnnee;
                if ((annee == IA_EnCours && optionsEnCours) || (annee == IA_Precedente && optionsPrecedentes))
                    anciennes.push_back(relation);
            }
        AppelerServiceTableau(&IServiceRelationMatiereEleve::SupprimerTableau, anciennes);
        if (optionsEnCours) ImporterOptions(FAnneeEnCours, ANumeroEleve);
        if (optionsPrecedentes) ImporterOptions(FAnneePrecedente, ANumeroEleve);
    }
    return true;
}

bool TImportEleve::ImporterAnnee(TCorrespondanceImport* ACorresp, TypeImportInfoAnnee& AAnnee, TypeEleve& AEleve) {
    TUtilitaireImport& u = TUtilitaireImport::Instance();
    const bool enCours = AAnnee.GenreAnnee == IA_EnCours;
    auto donne = [&](TChampImportString* AChamp) {
        return AChamp && ACorresp->EstAssocie(AChamp) && !Trim(AChamp->FVal).empty();
    };
    auto texte = [&](TChampImportString* AChamp) { return donne(AChamp) ? Trim(AChamp->FVal) : String(); };
    bool cree = false;
    auto remplacer = [&](uint32_t& ACible, uint32_t ANumero, std::initializer_list<TChampImport*> AChamps) {
        if (!ANumero || ANumero == ACible) return;
        ACible = ANumero;
        for (TChampImport* champ : AChamps)
            if (ACorresp->EstAssocie(champ)) FModifies.push_back(champ);
    };
    // The previous schooling has no regime: looked up and created when missing, never stored.
    if (donne(AAnnee.RegimeEleve)) {
        const uint32_t regime = u.ChercherOuCreerRegimeEleve(texte(AAnnee.RegimeEleve), String(), cree);
        if (enCours) remplacer(AEleve.ScolariteActive.NumeroRegimeEleve, regime, {AAnnee.RegimeEleve});
    }
    if (donne(AAnnee.RegimeSortie_Code)) {
        const uint32_t regime =
            ChercherOuCreerRegimeSortie(texte(AAnnee.RegimeSortie_Code), texte(AAnnee.RegimeSortie), cree);
        if (enCours)
            remplacer(AEleve.ScolariteActive.NumeroRegimeSortie, regime,
                      {AAnnee.RegimeSortie, AAnnee.RegimeSortie_Code});
    }
    if (enCours && ACorresp->EstAssocie(AAnnee.Redouble) &&
        AAnnee.Redouble->FVal != AEleve.ScolariteActive.Redoublant) {
        AEleve.ScolariteActive.Redoublant = AAnnee.Redouble->FVal;
        FModifies.push_back(AAnnee.Redouble);
    }
    uint32_t& mef = enCours ? AEleve.ScolariteActive.NumeroMEF : AEleve.ScolaritePrecedente.NumeroMEF;
    if (donne(AAnnee.Formation)) remplacer(mef, TrouverMEF(texte(AAnnee.Formation)), {AAnnee.Formation});
    if (!enCours && donne(FClassePrec) && texte(FClassePrec) != AEleve.ScolaritePrecedente.NomClasse) {
        AEleve.ScolaritePrecedente.NomClasse = texte(FClassePrec);
        FModifies.push_back(FClassePrec);
    }
    uint32_t& statut = enCours ? AEleve.ScolariteActive.NumeroStatutEleve : AEleve.ScolaritePrecedente.NumeroStatutEleve;
    if (donne(AAnnee.StatutEleve))
        remplacer(statut,
                  u.ChercherOuCreerStatutEleve(texte(AAnnee.StatutEleve), texte(AAnnee.StatutEleve_Code), cree),
                  {AAnnee.StatutEleve, AAnnee.StatutEleve_Code});
    auto date = [&](TChampImportDate* AChamp, TDateTime& ACible) {
        if (!ACorresp->EstAssocie(AChamp) || !AChamp->ValeurEstRenseignee() || AChamp->FVal.Valeur == ACible.Valeur)
            return;
        ACible = AChamp->FVal;
        FModifies.push_back(AChamp);
    };
    date(AAnnee.DateDebutScol,
         enCours ? AEleve.ScolariteActive.DateDebutScolarite : AEleve.ScolaritePrecedente.DateDebutScolarite);
    date(AAnnee.DateFinScol,
         enCours ? AEleve.ScolariteActive.DateFinScolarite : AEleve.ScolaritePrecedente.DateFinScolarite);
    for (TChampImportString* option : AAnnee.Options)
        if (donne(option)) return true;
    return false;
}

void TImportEleve::ImporterOptions(TypeImportInfoAnnee& AAnnee, uint32_t ANumeroEleve) {
    namespace m = import_eleve_messages;
    for (size_t k = 0; k < AAnnee.Options.size(); ++k) {
        TChampImportString* option = AAnnee.Options[k];
        const String texte = Trim(option->FVal);
        if (texte.empty()) continue;
        bool cree = false;
        const uint32_t matiere = TUtilitaireImport::Instance().ChercherOuCreerMatiere(texte, String(), cree);
        if (!matiere) continue;
        if (cree && FRapportDetaille) AjouterCreationEntite(m::RS_EntiteMatiere, matiere, {u"Options", texte});
        const uint32_t relation = CreerParService(&IServiceRelationMatiereEleve::AjouterMatiereALEleveTLX, matiere,
                                                  ANumeroEleve, uint32_t(k + 1), AAnnee.GenreAnnee, SansModalite);
        if (relation && FRapportDetaille) AJouterChampModifie(option);
    }
}

bool TImportEleve::ImporterUnResponsableParPosition(TCorrespondanceImport* ACorresp, uint32_t ANumeroEleve,
                                                    uint32_t APosition) {
    namespace m = import_eleve_messages;
    TChampImportResponsable* champ = FResp[APosition == 1 ? 0 : 1];
    TUtilitaireImport& u = TUtilitaireImport::Instance();
    TXiResponsable* responsables = TableBaseCourante<TXiResponsable>();
    TXiRelationEleveResponsable* liens = TableBaseCourante<TXiRelationEleveResponsable>();
    if (!responsables || !liens) return false;
    // The guardian's columns the import reads, listed in the report: its entries gather only
    // them. The mapping holds through the run: they are found at its first line.
    const size_t rang = APosition == 1 ? 0 : 1;
    std::vector<TChampImport*>& colonnes = FColonnesResponsables[rang];
    if (!FColonnesResponsablesConnues[rang]) {
        colonnes.clear();
        for (TIterateurSousChamps it(champ->GetListeSousChamps()); it.MoveNext();)
            if (auto* simple = dynamic_cast<TChampImport*>(it.GetCurrent()); simple && ACorresp->EstAssocie(simple))
                colonnes.push_back(simple);
        FColonnesResponsablesConnues[rang] = true;
    }
    if (FRapportDetaille) FRapportDetaille->ChampsModifies().Clear();
    // The columns the guardian's write changes: all of a new guardian's, else those whose value differs.
    std::vector<TChampImport*> modifies;
    auto signaler = [&](const std::vector<TChampImport*>& AColonnes, const String& AMessage) {
        if (FRapportDetaille)
            for (TChampImport* colonne : AColonnes) AjouterErreurChamp(colonne->Nom(), AMessage);
    };
    auto lister = [&] {
        if (FRapportDetaille)
            for (TChampImport* colonne : modifies) AJouterChampModifie(colonne);
    };
    auto noter = [&](TChampImport* AChamp) {
        if (AChamp && ACorresp->EstAssocie(AChamp) && std::find(modifies.begin(), modifies.end(), AChamp) == modifies.end())
            modifies.push_back(AChamp);
    };
    auto texte = [&](TChampImportString* AChamp) {
        return AChamp && ACorresp->EstAssocie(AChamp) ? Trim(AChamp->FVal) : String();
    };
    bool cree = false;
    const bool civiliteImportee = champ->FCivilite && ACorresp->EstAssocie(champ->FCivilite);
    const uint32_t civilite = texte(champ->FCivilite).empty() ? 0 : u.ChercherOuCreerCivilite(texte(champ->FCivilite), cree);
    const String nom = Trim(champ->FNom->FVal);
    const String prenoms = texte(champ->FPrenom);
    const String adresse1 = Trim(champ->FCoordonnees->GetAdresse1());
    // The line's other guardian, by name: a homonym tied with one of that name to a pupil is
    // of this pupil's family.
    TChampImportResponsable* autre = FResp[APosition == 1 ? 1 : 0];
    TUtilitaireImport::TypeResponsableCherche cherche;
    cherche.Nom = nom;
    cherche.Prenoms = prenoms;
    cherche.Eleve = ANumeroEleve;
    cherche.Civilite = civilite;
    cherche.Adresse1 = adresse1;
    cherche.CiviliteImportee = civiliteImportee;
    cherche.AdresseImportee = champ->FCoordonnees->LeChampAdresse1EstImporte(ACorresp);
    cherche.AutreNom = Trim(autre->FNom->FVal);
    cherche.AutrePrenoms = texte(autre->FPrenom);
    bool parNomSeul = false;
    uint32_t numero = u.ChercherResponsable(cherche, parNomSeul);
    // Found in the family by name alone: likely his, yet said beside the name for a check.
    if (parNomSeul && FRapportDetaille)
        FRapportDetaille->AjouterIndicationValeur(FRapportDetaille->NumeroLigne(), champ->FNom->Nom(),
                                                  Format(m::RS_ResponsableParNomSeul, nom, prenoms));
    const bool nouveau = numero == 0;
    if (nouveau) {
        numero = CreerParService(&IServiceResponsable::Creer, nom, prenoms, adresse1, civilite);
        if (!numero) {
            // A guardian's identity is his names, civility and first address line: a stranger's
            // of the same identity, left aside above, leaves this one out, said so.
            const bool homonyme = responsables->ChercherParIdentiteEtAdresse(nom, prenoms, adresse1, civilite, false) != 0;
            signaler(colonnes, homonyme ? Format(m::RS_HomonymeDUneAutreFamille, nom, prenoms)
                                        : String(m::RS_ErreurCreationResponsable));
            return false;
        }
        modifies = colonnes;
    }
    TypeResponsable responsable{};
    if (!responsables->TryLireArticle(numero, responsable)) return false;
    const TypeResponsable stocke = responsable;
    if (civiliteImportee && civilite) responsable.NumeroCivilite = civilite;
    if (!prenoms.empty()) responsable.Prenoms = prenoms;
    std::vector<String> autres;
    TypeCoordonnees coordonnees{};
    const bool coordonneesModifiees =
        champ->FCoordonnees->MettreAJourLesCoordonnees(ACorresp, responsable.NumeroCoordonnees, autres, coordonnees);
    const bool avecCode = champ->Champs.Contains(trespAvecCode);
    if (!texte(champ->FProfession).empty())
        if (const uint32_t n = u.ChercherOuCreerProfession(texte(champ->FProfession),
                                                           avecCode ? texte(champ->FProfession_Code) : String(), cree))
            responsable.NumeroProfession = n;
    if (!texte(champ->FSituation).empty())
        if (const uint32_t n = u.ChercherOuCreerSituation(texte(champ->FSituation),
                                                          avecCode ? texte(champ->FSituation_Code) : String(), cree))
            responsable.NumeroSituation = n;
    if (responsable.NumeroCivilite != stocke.NumeroCivilite) noter(champ->FCivilite);
    if (responsable.Prenoms != stocke.Prenoms) noter(champ->FPrenom);
    if (coordonneesModifiees)
        champ->FCoordonnees->RapportDeModification(ACorresp, responsable.NumeroCoordonnees, coordonnees, modifies);
    if (responsable.NumeroProfession != stocke.NumeroProfession) {
        noter(champ->FProfession);
        noter(champ->FProfession_Code);
    }
    if (responsable.NumeroSituation != stocke.NumeroSituation) {
        noter(champ->FSituation);
        noter(champ->FSituation_Code);
    }
    const bool change = responsable.NumeroCivilite != stocke.NumeroCivilite || responsable.Prenoms != stocke.Prenoms ||
                        responsable.NumeroProfession != stocke.NumeroProfession ||
                        responsable.NumeroSituation != stocke.NumeroSituation;
    if (coordonneesModifiees || change) {
        if (!AppelerService(&IServiceResponsable::ModifierSurModeleAvecCoordonnees, numero, responsable, coordonnees)) {
            signaler(modifies, m::RS_EchecMiseAJourResponsable);
        } else if (FRapportDetaille) {
            lister();
            if (nouveau)
                FRapportDetaille->AjouterCreationEntite(m::RS_EntiteResponsable, numero, FRapportDetaille->ChampsModifies());
            else
                AjouterModificationEntite(m::RS_EntiteResponsable, numero);
        }
    } else if (nouveau && FRapportDetaille) {
        lister();
        FRapportDetaille->AjouterCreationEntite(m::RS_EntiteResponsable, numero, FRapportDetaille->ChampsModifies());
    }
    if (FRapportDetaille)
        for (const String& entite : autres) AjouterCreationEntite(entite);

    // The tie of that rank: created for a pupil without one, refused when another guardian holds it.
    uint32_t lien = liens->ChercherRelationDeRangLegal(ANumeroEleve, APosition);
    if (lien && liens->GetArticle(lien, 2)->Contenu().NumeroResponsable != numero) {
        signaler(colonnes, m::RS_EchecAssociationResponsable);
        return true;
    }
    const String parenteLue = champ->FLienParente ? texte(champ->FLienParente) : String();
    auto lienParente = [&] {
        return parenteLue.empty() ? 0
                                  : u.ChercherOuCreerLienParente(
                                        parenteLue, avecCode ? texte(champ->FLienParente_Code) : String(), cree);
    };
    const bool courrierImporte = champ->FCourrier && ACorresp->EstAssocie(champ->FCourrier);
    if (!lien) {
        // A new tie is created with the line's parental link and its mail flag in one write.
        TypeRelationEleveResponsable relation{};
        liens->RemplirRelationDeRang(relation, ANumeroEleve, numero, APosition);
        relation.DestinataireBulletin =
            courrierImporte ? champ->FCourrier->FVal
                            : APosition == 1 || SecondResponsableDestinataireDuCourrier(ANumeroEleve, numero);
        const uint32_t parDefaut = relation.NumeroLienParente;
        const uint32_t parente = lienParente();
        if (parente) relation.NumeroLienParente = parente;
        lien = CreerParService(&IServiceRelationEleveResponsable::CreerSurModele, relation);
        if (!lien) {
            signaler(colonnes, m::RS_EchecAssociationResponsable);
            return true;
        }
        if (parente && parente != parDefaut && FRapportDetaille) AJouterChampModifie(champ->FLienParente);
        return true;
    }
    if (courrierImporte && champ->FCourrier->FVal != liens->GetArticle(lien, 2)->Contenu().DestinataireBulletin &&
        AppelerService(&IServiceRelationEleveResponsable::ModifierDestinataireBulletin, lien, champ->FCourrier->FVal) &&
        FRapportDetaille)
        AJouterChampModifie(champ->FCourrier);
    const uint32_t parente = lienParente();
    if (parente && parente != liens->GetArticle(lien, 2)->Contenu().NumeroLienParente &&
        AppelerService(&IServiceRelationEleveResponsable::ModifierLienParente, lien, parente) && FRapportDetaille)
        AJouterChampModifie(champ->FLienParente);
    return true;
}

void TImportEleve::ImporterClasses(uint32_t ANumeroEleve) {
    namespace m = import_eleve_messages;
    for (const typeStructure& valeur : FClasseEnCours->FTableau) {
        if ((valeur.FGenre != Classe && valeur.FGenre != PartieDivision) || valeur.FClasse.empty()) continue;
        bool cree = false;
        const uint32_t classe = TUtilitaireImport::Instance().ChercherOuCreerClasse(valeur.FClasse, cree);
        if (!classe) continue;
        if (cree && FRapportDetaille)
            AjouterCreationEntite(m::RS_EntiteClasse, classe, {FClasseEnCours->Nom(), valeur.FClasse});
        if (valeur.FGenre == PartieDivision) {
            // A part: the pupil joins it, in its class or without one.
            uint32_t partition = 0;
            const uint32_t partie = ChercherOuCreerPartieRapportee(classe, valeur.FClasse, valeur.FPartition,
                                                                   valeur.FPartie, FClasseEnCours->Nom(), partition);
            if (!partie) continue;
            const bool reussi = AppelerService(&IServiceGestionRessourcesDeleve::AffecterLEleveALaPartieEntreLesDates,
                                               ANumeroEleve, partie, TDateTime(0), TDateTime(DateFinOuverte), true,
                                               true, true, false, false);
            if (FRapportDetaille) {
                if (reussi)
                    AJouterChampModifie(FClasseEnCours);
                else
                    AjouterErreurChamp(FClasseEnCours->Nom(), m::RS_EchecMiseEnRelation);
            }
            continue;
        }
        TBaseXiBrv* base = BaseCouranteClient();
        if (base && base->RequetesEleve() && base->ParametresAnnee() &&
            base->RequetesEleve()->EleveDansLaClasse(ANumeroEleve, classe, base->ParametresAnnee()->PremiereDate(),
                                                     base->ParametresAnnee()->DerniereDate(), 1))
            continue;
        TIntervalDatetimeDynArray ajoutees;
        const bool reussi = AppelerService(&IServiceGestionRessourcesDeleve::AffecterLEleveALaClasseEntreLesDates,
                                           ANumeroEleve, classe, TDateTime(0), TDateTime(DateFinOuverte), false,
                                           false, false, ajoutees);
        if (!FRapportDetaille) continue;
        if (!reussi)
            AjouterErreurChamp(FClasseEnCours->Nom(), m::RS_EchecMiseEnRelation);
        else if (!ajoutees.empty())
            AJouterChampModifie(FClasseEnCours);
    }
}

bool TImportEleve::ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport* ACorresp,
                                const TypeHandlerImportExport& AHandlerErreur) {
    namespace m = import_eleve_messages;
    TImportTlx::ValiderTuple(ANumeroLigne, ACorresp, AHandlerErreur);
    if (FEnSimulation) return true;
    const String nom = Trim(FNom->FVal);
    if (nom.empty()) {
        if (FRapportDetaille) AjouterErreurLigne(m::RS_EchecCreationEleve);
        return false;
    }
    uint32_t numero = ChercherParIdentite(nom, Trim(FPrenom->FVal), FDateNaiss->FVal);
    // Next year's file names the same pupil by the same national number, whatever became of his
    // name: found by it, he is not created a second time (without his number, another pupil
    // holding it).
    FParNumeroNational = false;
    if (numero == 0 && ACorresp->EstAssocie(FNumNation)) {
        numero = ChercherParNumeroNational(Trim(FNumNation->FVal), nom, Trim(FPrenom->FVal), FDateNaiss->FVal);
        FParNumeroNational = numero != 0;
    }
    const bool cree = numero == 0;
    if (!MettreAJourEleve(ACorresp, numero)) return false;
    const bool modifie = FRapportDetaille && AuMoinsUnChampModifie();
    if (!cree && modifie) AjouterModificationEntite(m::RS_EntiteEleve, numero);
    for (uint32_t position = 1; position <= 2; ++position)
        if (FResp[position - 1]->ValeurEstRenseignee()) ImporterUnResponsableParPosition(ACorresp, numero, position);
    return true;
}
