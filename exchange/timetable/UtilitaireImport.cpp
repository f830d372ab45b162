#include "exchange/timetable/UtilitaireImport.h"

#include "data/settings/ParametresBrv_Grille.h"
#include "declarations/references/ServicesReferences.h"
#include "engine/client/AppelsServices.h"
#include "engine/occupation/WinDispo.h"
#include "queries/disponibilite/RequetesContraintes.h"
#include "queries/schema/BaseXiBrv.h"
#include "storedtables/conversion/ConvertisseurVilleDepartement.h"
#include "declarations/subjects/ServicesFamillesPeriodesNotation.h"
#include "declarations/subjects/ServicesMatieres.h"
#include "foundation/text/Comparaisons.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_RelationEleveResponsable.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/references/TableBrv_Departement.h"
#include "tables/references/TableBrv_Pays.h"
#include "tables/references/TableBrv_Discipline.h"
#include "declarations/studentlife/ServicesVieScolaire.h"
#include "tables/references/TableBrv_Famille.h"
#include "tables/references/TableBrv_LienParente.h"
#include "tables/references/TableBrv_Profession.h"
#include "tables/references/TableBrv_RegimeEleve.h"
#include "tables/references/TableBrv_Situation.h"
#include "tables/references/TableBrv_StatutEleve.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/references/TableBrv_RelationFamille.h"
#include "tables/references/TableBrv_SousFamille.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Matiere.h"

#include <algorithm>
#include <iterator>

namespace utilitaire_import {

// Looks, creates when missing, looks again; ACree when the second look finds it.
template <class FChercher, class FCreer>
uint32_t ChercherOuCreer(bool& ACree, FChercher&& AChercher, FCreer&& ACreer) noexcept {
    ACree = false;
    try {
        if (uint32_t numero = AChercher()) return numero;
        if (!ACreer()) return 0;
        const uint32_t numero = AChercher();
        ACree = numero != 0;
        return numero;
    } catch (...) {
        return 0;
    }
}

// A reference article by its long label (T has LibelleLong and CodeSconet); the national code
// updated through AModifierCode when given and different.
template <class X, class T, class I, class FCreer>
uint32_t ParLibelleLong(const String& ALibelle, const String& ACode, bool& ACree, FCreer&& ACreer,
                        void (I::*AModifierCode)(uint32_t, const String&)) {
    ACree = false;
    X* table = TableBaseCourante<X>();
    if (!table) return 0;
    // The label as written, or with the other apostrophe ("Chef d’entreprise" pasted, "Chef
    // d'entreprise" typed): the same article, never a second one.
    const auto chercher = [&] {
        for (const String& libelle : VariantesApostrophes(ALibelle)) {
            T cle{};
            cle.LibelleLong = libelle;
            if (const uint32_t numero = table->IndexLibelleLong->Chercher(cle)) return numero;
        }
        return uint32_t(0);
    };
    const uint32_t numero = ChercherOuCreer(ACree, chercher, ACreer);
    T article{};
    if (numero && !ACode.empty() && table->TryLireArticle(numero, article) && article.CodeSconet != ACode)
        AppelerService(AModifierCode, numero, ACode);
    return numero;
}

// The single article of the list, 0 when there is none or more than one.
inline uint32_t Unique(const std::vector<uint32_t>& ANumeros) {
    return ANumeros.size() == 1 ? ANumeros.front() : 0;
}

} // namespace utilitaire_import

TUtilitaireImport& TUtilitaireImport::Instance() {
    static TUtilitaireImport instance;
    return instance;
}

namespace {

// The towns of place texts in the current base, made through its town and department services
// when missing.
class TConvertisseurVilleBaseCourante : public IConvertisseurVilleDepartement {
public:
    void ConvertirDepuisLieu(const String& ALieu, uint32_t& ANumeroVille, uint32_t& ANumeroDepartement) override {
        ANumeroVille = ANumeroDepartement = 0;
        if (TBaseXiBrv* base = BaseCouranteClient())
            TConvertisseurVilleDepartement(base).ConvertirDepuisLieu(ALieu, ANumeroVille, ANumeroDepartement);
    }
};

} // namespace

void TUtilitaireImport::Installer() {
    if (!G_ChercheurRessourcesImport) G_ChercheurRessourcesImport = &Instance();
    // Without it no birth place nor coordinates' town of an import would find its town.
    static TConvertisseurVilleBaseCourante convertisseur;
    if (!G_ConvertisseurVilleDepartement) G_ConvertisseurVilleDepartement = &convertisseur;
}

uint32_t TUtilitaireImport::ChercherOuCreerFamille(const String& ANom, TypeGenreFamille AGenre, bool& ACree) {
    ACree = false;
    TXiFamille* familles = TableBaseCourante<TXiFamille>();
    if (!familles) return 0;
    // The family as named, or as written with the other apostrophe: the same family.
    const auto chercher = [&] {
        for (const String& nom : VariantesApostrophes(ANom))
            if (const uint32_t famille = familles->ChercherFamilleParNom(nom)) return famille;
        return uint32_t(0);
    };
    if (const uint32_t famille = chercher()) {
        if (familles->GenresDeLaFamille(famille).Contains(AGenre)) return famille;
        return AppelerService(&IServiceFamille::AjouterGenre, famille, AGenre) ? famille : 0;
    }
    return utilitaire_import::ChercherOuCreer(
        ACree, chercher,
        [&] { return CreerParService(&IServiceFamille::Creer, ANom, TypeGenresFamille{AGenre}) != 0; });
}

uint32_t TUtilitaireImport::ChercherOuCreerSousFamille(const String& ANom, uint32_t AFamille, bool& ACree) {
    ACree = false;
    TXiFamille* familles = TableBaseCourante<TXiFamille>();
    TXiSousFamille* sousFamilles = TableBaseCourante<TXiSousFamille>();
    if (!familles || !sousFamilles || AFamille == 0 || ANom.empty()) return 0;
    TypeFamille famille{};
    if (!familles->TryLireArticle(AFamille, famille) || famille.Nom.empty()) return 0;
    return utilitaire_import::ChercherOuCreer(
        ACree,
        [&] {
            for (const String& nom : VariantesApostrophes(ANom))
                if (const uint32_t sousFamille = sousFamilles->ChercherSousFamille(AFamille, nom)) return sousFamille;
            return uint32_t(0);
        },
        [&] { return CreerParService(&IServiceSousFamille::Creer, ANom, AFamille) != 0; });
}

uint32_t TUtilitaireImport::ChercherOuCreerRelationFamille(uint32_t AFamille, uint32_t ASousFamille,
                                                          uint32_t AElement, bool& ACree,
                                                          TypeGenreFamille AGenre) {
    ACree = false;
    TXiFamille* familles = TableBaseCourante<TXiFamille>();
    TXiRelationFamille* relations = TableBaseCourante<TXiRelationFamille>();
    if (!familles || !relations || !familles->Existe(AFamille)) return 0;
    return utilitaire_import::ChercherOuCreer(
        ACree, [&] { return relations->ChercherRelation(ASousFamille, AElement, AGenre); },
        [&] { return CreerParService(&IServiceRelationFamille::Creer, ASousFamille, AGenre, AElement) != 0; });
}

String TUtilitaireImport::CodeDepuisLibelle(const String& ALibelle) {
    // Six characters, not six UTF-16 units: a character beyond the first plane is two of them,
    // never cut in half; every letter in capitals, the accented ones too ("ÉDUCAT").
    size_t fin = 0;
    for (int32_t caracteres = 0; caracteres < 6 && fin < ALibelle.size(); ++caracteres) {
        const bool paire = fin + 1 < ALibelle.size() && ALibelle[fin] >= 0xD800 && ALibelle[fin] <= 0xDBFF &&
                           ALibelle[fin + 1] >= 0xDC00 && ALibelle[fin + 1] <= 0xDFFF;
        fin += paire ? 2 : 1;
    }
    return Trim(AnsiUpperCase(StringView(ALibelle).substr(0, fin)));
}

uint32_t TUtilitaireImport::ChercherOuCreerMatiere(const String& ALibelle, const String& ACode, bool& ACree) {
    ACree = false;
    TXiMatiere* matieres = TableBaseCourante<TXiMatiere>();
    if (!matieres) return 0;
    // The label as written, and with the other apostrophe ("l’Antiquité" of the national lists,
    // "l'Antiquité" typed): the same subject, never a second one.
    const std::vector<String> libelles = VariantesApostrophes(ALibelle);
    String code = ACode;
    if (code.empty()) {
        std::vector<uint32_t> numeros;
        for (const String& libelle : libelles) {
            TypeMatiere cle{};
            cle.Libelle = libelle;
            for (uint32_t numero : matieres->IndexLibelleCode->NumerosCorrespondants(cle, 1))
                if (std::find(numeros.begin(), numeros.end(), numero) == numeros.end()) numeros.push_back(numero);
        }
        if (const uint32_t seule = utilitaire_import::Unique(numeros)) return seule;
        code = CodeDepuisLibelle(ALibelle);
    }
    const auto chercher = [&] {
        for (const String& libelle : libelles)
            if (const uint32_t numero = matieres->ChercherParLibelleEtCode(libelle, code)) return numero;
        return uint32_t(0);
    };
    return utilitaire_import::ChercherOuCreer(
        ACree, chercher,
        [&] {
            return CreerParService(&IServiceMatiere::Creer, ALibelle, code, uint32_t(0), TXiMatiere::CouleurParDefaut,
                                   false, true) != 0;
        });
}

uint32_t TUtilitaireImport::ChercherNiveau(const String& ALibelle) {
    TXiNiveau* niveaux = TableBaseCourante<TXiNiveau>();
    return niveaux ? niveaux->ChercherParLibelle(ALibelle) : 0;
}

uint32_t TUtilitaireImport::ChercherClasse(const String& ANom) {
    TXiClasse* classes = TableBaseCourante<TXiClasse>();
    if (!classes) return 0;
    // Named with the other apostrophe ("4e d’Ulysse" pasted, "4e d'Ulysse" typed): the same class.
    for (const String& nom : VariantesApostrophes(ANom))
        if (const uint32_t numero = classes->ChercherParNom(nom)) return numero;
    return 0;
}

uint32_t TUtilitaireImport::ChercherOuCreerClasse(const String& ANom, bool& ACree) {
    return utilitaire_import::ChercherOuCreer(
        ACree, [&] { return ChercherClasse(ANom); }, [&] { return CreerClasse(ANom) != 0; });
}

uint32_t TUtilitaireImport::ChercherProfesseur(const String& ANom, const String& APrenom) {
    TXiProfesseur* professeurs = TableBaseCourante<TXiProfesseur>();
    if (!professeurs) return 0;
    if (const uint32_t exact = professeurs->ChercherParNomEtPrenom(ANom, APrenom)) return exact;
    // The name and first name as written with the other apostrophe ("N’DIAYE" pasted from a word
    // processor, "N'DIAYE" typed): the same teacher, never a second one.
    const std::vector<String> noms = VariantesApostrophes(ANom);
    if (!APrenom.empty()) {
        for (const String& nom : noms)
            for (const String& prenom : VariantesApostrophes(APrenom))
                if (const uint32_t numero = professeurs->ChercherParNomEtPrenom(nom, prenom)) return numero;
        return 0;
    }
    std::vector<uint32_t> numeros;
    for (const String& nom : noms) {
        TypeProfesseur cle{};
        cle.Nom = nom;
        for (uint32_t numero : professeurs->IndexNomPrenom->NumerosCorrespondants(cle, 1))
            if (std::find(numeros.begin(), numeros.end(), numero) == numeros.end()) numeros.push_back(numero);
    }
    return utilitaire_import::Unique(numeros);
}

uint32_t TUtilitaireImport::ChercherOuCreerProfesseur(const String& ANom, const String& APrenom, bool& ACree) {
    return utilitaire_import::ChercherOuCreer(
        ACree, [&] { return ChercherProfesseur(ANom, APrenom); },
        [&] { return CreerProfesseur(ANom, APrenom) != 0; });
}

uint32_t TUtilitaireImport::ChercherOuCreerDiscipline(const String& ACode, const String& ALibelle, bool& ACree) {
    TXiDiscipline* disciplines = TableBaseCourante<TXiDiscipline>();
    if (!disciplines) return ACree = false;
    const uint32_t numero = utilitaire_import::ChercherOuCreer(
        ACree, [&] { return disciplines->ChercherParNom(ACode); },
        [&] { return CreerParService(&IServiceDiscipline::Creer, ACode, ALibelle) != 0; });
    TypeDiscipline discipline{};
    if (numero && !ACree && !ALibelle.empty() && disciplines->TryLireArticle(numero, discipline) &&
        discipline.Libelle != ALibelle)
        AppelerService(&IServiceDiscipline::ModifierLibelle, numero, ALibelle);
    return numero;
}

uint32_t TUtilitaireImport::ChercherOuCreerCivilite(const String& ANom, bool& ACree) {
    TXiCivilite* civilites = TableBaseCourante<TXiCivilite>();
    if (!civilites) return ACree = false;
    return utilitaire_import::ChercherOuCreer(
        ACree, [&] { return civilites->ChercherParNom(ANom); },
        [&] { return CreerParService(&IServiceCivilite::Creer, ANom) != 0; });
}

uint32_t TUtilitaireImport::ChercherOuCreerPays(const String& ANom, bool& ACree) {
    TXiPays* pays = TableBaseCourante<TXiPays>();
    if (!pays) return ACree = false;
    return utilitaire_import::ChercherOuCreer(
        ACree,
        [&] {
            for (const String& nom : VariantesApostrophes(ANom))
                if (const uint32_t numero = pays->ChercherParNom(nom)) return numero;
            return uint32_t(0);
        },
        [&] { return CreerParService(&IServicePays::Creer, ANom, ANom, String()) != 0; });
}

uint32_t TUtilitaireImport::ChercherOuCreerDepartement(const String& ACode, const String& ALibelle) {
    TXiDepartement* departements = TableBaseCourante<TXiDepartement>();
    if (!departements) return 0;
    bool cree = false;
    return utilitaire_import::ChercherOuCreer(
        cree, [&] { return departements->ChercherParCode(ACode); },
        [&] { return CreerParService(&IServiceDepartement::Creer, ACode, ALibelle) != 0; });
}

uint32_t TUtilitaireImport::ChercherResponsable(const TypeResponsableCherche& ACherche, bool& AParNomSeul) {
    AParNomSeul = false;
    TXiResponsable* responsables = TableBaseCourante<TXiResponsable>();
    TXiRelationEleveResponsable* liens = TableBaseCourante<TXiRelationEleveResponsable>();
    if (!responsables) return 0;
    const String adresse = Trim(ACherche.Adresse1);
    // One search of the homonyms: those of the civility, in the index's order, hold the exact
    // match (same first address line) and the civility's candidates.
    // The homonyms are also those written with the other apostrophe.
    std::vector<uint32_t> homonymes;
    for (const String& nom : VariantesApostrophes(ACherche.Nom))
        for (const String& prenoms : VariantesApostrophes(ACherche.Prenoms))
            for (uint32_t r : responsables->NumerosResponsablesParNomEtPrenoms(nom, prenoms, false))
                if (std::find(homonymes.begin(), homonymes.end(), r) == homonymes.end()) homonymes.push_back(r);
    std::vector<uint32_t> memeCivilite;
    for (uint32_t r : homonymes)
        if (responsables->GetArticle(r, 2)->Contenu().NumeroCivilite == ACherche.Civilite) memeCivilite.push_back(r);
    // An address is the same written with either apostrophe ("rue de l’Église" pasted, "rue de
    // l'Église" typed).
    const String adresseDroite = AvecApostrophesDroites(adresse);
    if (!adresse.empty())
        for (uint32_t r : memeCivilite)
            if (AnsiSameText(AvecApostrophesDroites(Trim(responsables->GetPremiereLigneAdresse(r))), adresseDroite))
                return r;
    if (liens && ACherche.Eleve)
        for (uint32_t r : homonymes)
            if (liens->ExisteRelation(ACherche.Eleve, r)) return r;
    if (ACherche.AdresseImportee && !adresse.empty()) {
        if (ACherche.CiviliteImportee) return 0;
        std::vector<uint32_t> memeAdresse;
        for (uint32_t r : homonymes)
            if (ComparerSansCasseNiAccents(AvecApostrophesDroites(Trim(responsables->GetPremiereLigneAdresse(r))),
                                           adresseDroite) == 0)
                memeAdresse.push_back(r);
        return utilitaire_import::Unique(memeAdresse);
    }
    // By name alone: within the pupil's family only, a pupil tied to the homonym being his
    // brother or sister when they share a guardian, live at the same address, or the other has a
    // guardian of the name of the line's other guardian.
    if (!liens) return 0;
    // The other guardian and the addresses as written with either apostrophe, as above.
    std::vector<uint32_t> autres;
    if (!ACherche.AutreNom.empty())
        for (const String& nom : VariantesApostrophes(ACherche.AutreNom))
            for (const String& prenoms : VariantesApostrophes(ACherche.AutrePrenoms))
                for (uint32_t r : responsables->NumerosResponsablesParNomEtPrenoms(nom, prenoms, false))
                    if (std::find(autres.begin(), autres.end(), r) == autres.end()) autres.push_back(r);
    TXiEleve* eleves = TableBaseCourante<TXiEleve>();
    TXiCoordonnees* coordonnees = TableBaseCourante<TXiCoordonnees>();
    auto adresseEleve = [&](uint32_t AEleve) {
        TypeEleve e{};
        TypeCoordonnees c{};
        if (!eleves || !coordonnees || !eleves->TryLireArticle(AEleve, e) ||
            !coordonnees->TryLireArticle(e.NumeroCoordonnees, c))
            return String();
        return Trim(c.Adresse1);
    };
    const String adresseDeLEleve = ACherche.Eleve ? adresseEleve(ACherche.Eleve) : String();
    auto deLaFamille = [&](uint32_t AHomonyme) {
        for (uint32_t eleve : liens->NumerosElevesDuResponsable(AHomonyme)) {
            if (eleve == ACherche.Eleve) continue;
            if (!adresseDeLEleve.empty() && MemeNomApostrophesSansCasseNiAccents(adresseEleve(eleve), adresseDeLEleve))
                return true;
            for (uint32_t r : liens->NumerosResponsablesDeLEleve(eleve)) {
                if (r == AHomonyme) continue;
                if ((ACherche.Eleve && liens->ExisteRelation(ACherche.Eleve, r)) ||
                    std::find(autres.begin(), autres.end(), r) != autres.end())
                    return true;
            }
        }
        return false;
    };
    std::vector<uint32_t> famille;
    for (uint32_t r : ACherche.CiviliteImportee ? memeCivilite : homonymes)
        if (deLaFamille(r)) famille.push_back(r);
    const uint32_t trouve = utilitaire_import::Unique(famille);
    AParNomSeul = trouve != 0;
    return trouve;
}

String TUtilitaireImport::TexteJoursProfesseur(uint32_t ANumeroProfesseur, bool ADetaille) {
    TBaseXiBrv* base = BaseCouranteClient();
    if (!base || !base->ParametresGrille() || !base->RequetesContraintes()) return {};
    const TParametresGrille& grille = *base->ParametresGrille();
    const uint32_t jours = base->RequetesContraintes()->JoursDemiPensionRessource(Professeur, ANumeroProfesseur);
    uint32_t travailles = 0;
    std::vector<String> noms;
    // The day set holds the working days by rank; the grid's days, worked or not, give their names.
    for (uint32_t j = 0; j < 7; ++j) {
        if (!grille.JoursOuvres()[j]) continue;
        if (jours >> travailles++ & 1) noms.push_back(NomJour(base, j, true));
    }
    if (noms.empty()) return u"Aucun";
    if (noms.size() == travailles) return u"Tous";
    if (!ADetaille) return UIntToStr(uint32_t(noms.size())) + u"/" + UIntToStr(travailles);
    String texte;
    for (const String& nom : noms) texte += (texte.empty() ? u"" : u", ") + nom;
    return texte;
}

std::span<const TypeViewImportExportChamp> TUtilitaireImport::ColonnesCoordonnees() {
    static const TypeViewImportExportChamp colonnes[] = {
        {u"ADRESSE1", u"Adresse 1", 32},
        {u"ADRESSE2", u"Adresse 2", 32},
        {u"ADRESSE3", u"Adresse 3", 32},
        {u"ADRESSE4", u"Adresse 4", 32},
        {u"CODEPOSTAL", u"Code postal", 10},
        {u"VILLE", u"Ville", 30},
        {u"Departement", u"Département", 0},
        {u"DeptCode", u"Code", 3},
        {u"DeptLib", u"Libellé", 30},
        {u"PAYS", u"Pays", 30},
        {u"EMAIL", u"Adresse e-mail", 60},
        {u"TEL", u"Téléphone fixe", 20},
        {u"INDIC", u"Indicatif téléphonique", 20},
        {u"PORTABLE", u"Téléphone portable", 20},
        {u"AvecSMS", u"Accepte les SMS", 6},
        {u"PORTINDIC", u"Portable avec indicatif", 20},
        {u"BUREAU", u"Téléphone Bureau", 20},
        {u"FAX", u"Fax", 20},
        {u"AvecMail", u"Accepte les eMail", 6},
        {u"AdrPrivee", u"Adresse privée", 6},
    };
    return colonnes;
}

std::span<const TypeViewImportExportChamp> TUtilitaireImport::ColonnesResponsable() {
    static const TypeViewImportExportChamp colonnes[] = {
        {u"CIVILITE", u"Civilité", 20},
        {u"NOM", u"Nom", 25},
        {u"PRENOM", u"Prénom", 25},
        {u"SITUATION", u"Situation", 40},
        {u"SITULIB", u"Situation (Libellé)", 40},
        {u"SITUCODE", u"Situation (Code)", 2},
        {u"PROFESSION", u"Profession", 40},
        {u"PROFLIB", u"Profession (Libellé)", 40},
        {u"PROFCODE", u"Profession (Code)", 2},
        {u"COORD", u"Coord.", 0},
        {u"PARENTE", u"Lien de parenté", 40},
        {u"PARENTLIB", u"Lien de parenté (Libellé)", 40},
        {u"PARENTCODE", u"Lien de parenté (Code)", 1},
        {u"COURRIER", u"Destinataires des courriers", 6},
        {u"UID", u"Identifiant de connexion", 32},
        {u"MDP", u"Mot De Passe", 12},
        {u"UIDENT", u"Identifiant Varenta", 32},
        {u"CAS", u"Identifiant CAS", 32},
    };
    return colonnes;
}

std::vector<TypeViewImportExportChamp> TUtilitaireImport::InsererColonnes(
    const String& ANomRef, const String& ASuffixe, const std::vector<TypeViewImportExportChamp>& AVue,
    std::span<const TypeViewImportExportChamp> ATable) {
    std::vector<TypeViewImportExportChamp> resultat = AVue;
    const auto apres = std::find_if(resultat.begin(), resultat.end(),
                                    [&](const TypeViewImportExportChamp& c) { return c.NomRef == ANomRef; });
    if (apres == resultat.end()) return resultat;
    std::vector<TypeViewImportExportChamp> inseres;
    for (const TypeViewImportExportChamp& c : ATable) inseres.push_back({c.NomRef + ASuffixe, c.NomAffichage, c.TailleFixe});
    resultat.insert(std::next(apres), inseres.begin(), inseres.end());
    return resultat;
}

std::vector<TypeViewImportExportChamp> TUtilitaireImport::InsererColonnesCoordonnees(
    const String& ANomRef, const std::vector<TypeViewImportExportChamp>& AVue) {
    return InsererColonnes(ANomRef, String(), AVue, ColonnesCoordonnees());
}

std::vector<TypeViewImportExportChamp> TUtilitaireImport::InsererColonnesCoordonneesSuffixe(
    const String& ANomRef, const String& ASuffixe, const std::vector<TypeViewImportExportChamp>& AVue) {
    return InsererColonnes(ANomRef, ASuffixe, AVue, ColonnesCoordonnees());
}

std::vector<TypeViewImportExportChamp> TUtilitaireImport::InsererColonnesResponsable(
    const String& ANomRef, const String& ASuffixe, const std::vector<TypeViewImportExportChamp>& AVue) {
    return InsererColonnesCoordonneesSuffixe(u"COORD" + ASuffixe, ASuffixe,
                                             InsererColonnes(ANomRef, ASuffixe, AVue, ColonnesResponsable()));
}

uint32_t TUtilitaireImport::ChercherOuCreerProfession(const String& ALibelle, const String& ACode, bool& ACree) {
    return utilitaire_import::ParLibelleLong<TXiProfession, TypeProfession>(
        ALibelle, ACode, ACree, [&] { return CreerParService(&IServiceProfession::Creer, ALibelle, ACode) != 0; },
        &IServiceProfession::ModifierCodeSconet);
}

uint32_t TUtilitaireImport::ChercherOuCreerSituation(const String& ALibelle, const String& ACode, bool& ACree) {
    return utilitaire_import::ParLibelleLong<TXiSituation, TypeSituation>(
        ALibelle, ACode, ACree, [&] { return CreerParService(&IServiceSituation::Creer, ALibelle, String()) != 0; },
        &IServiceSituation::ModifierCodeSconet);
}

uint32_t TUtilitaireImport::ChercherOuCreerLienParente(const String& ALibelle, const String& ACode, bool& ACree) {
    return utilitaire_import::ParLibelleLong<TXiLienParente, TypeLienParente>(
        ALibelle, ACode, ACree, [&] { return CreerParService(&IServiceLienParente::Creer, ALibelle) != 0; },
        &IServiceLienParente::ModifierCodeSconet);
}

uint32_t TUtilitaireImport::ChercherOuCreerStatutEleve(const String& ALibelle, const String& ACode, bool& ACree) {
    return utilitaire_import::ParLibelleLong<TXiStatutEleve, TypeStatutEleve>(
        ALibelle, ACode, ACree, [&] { return CreerParService(&IServiceStatutEleve::Creer, ALibelle) != 0; },
        &IServiceStatutEleve::ModifierCodeSconet);
}

uint32_t TUtilitaireImport::ChercherOuCreerRegimeEleve(const String& ALibelle, const String& ACode, bool& ACree) {
    return utilitaire_import::ParLibelleLong<TXiRegimeEleve, TypeRegimeEleve>(
        ALibelle, ACode, ACree,
        [&] { return CreerParService(&IServiceRegimeEleve::Creer, ALibelle, TypeRepasEleve{}, false) != 0; },
        &IServiceRegimeEleve::ModifierCodeSconet);
}
