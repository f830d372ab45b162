// The reading of the staff-and-services system's documents into the exchange tables: records,
// their references and nesting, the refusals before anything is read (root, schema, the hostile
// forms), and the tables left out.

#include "exchange/echangenational/ArticlesIndividusSTS.h"
#include "exchange/echangenational/ArticlesServicesSTS.h"
#include "exchange/echangenational/ArticlesStructureSTS.h"
#include "exchange/echangenational/ImportExportSTS.h"
#include "exchange/echangenational/TablesImportExport.h"
#include "exchange/echangenational/XMLReader.h"
#include "exchange/echangenational/tests/DocumentsSTSEssai.h"

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

using namespace echange_national;
namespace d = documents_sts_essai;

// The controller on no base, reading as for a construction (whose reading asks nothing of the
// base), its tables filled from the document.
struct TLectureEssai {
    TLectureEssai() { TReglagesLectureSTS::DossierSchemas = FromUtf8(TLX_TEST_DATA "/echangenational/schema"); }
    ComPtr<IErreurStatut> Lire(const std::string& ADocument, TypeTraitementGEP ATraitement = TG_ConstruireBase) {
        ComPtr<IErreurStatut> erreur;
        Controleur.SetTraitement(IE_STSWEB, ATraitement);
        Controleur.OuvrirLesTables(erreur);
        if (erreur) return erreur;
        Controleur.LireDocument(FromUtf8(Dossier.Ecrire("sts.xml", ADocument)), erreur);
        return erreur;
    }
    int32_t Nombre(TypeArticle AType) const {
        const TTableImportExport* t = Controleur.TrouverTableDeTypeArticle(AType);
        return t ? t->NombreArticles() : -1;
    }
    int32_t Total() const {
        int32_t n = 0;
        for (const TTableImportExport* t : Controleur.ListeDesTables()) n += t->NombreArticles();
        return n;
    }
    template <class A>
    A* Article(TypeArticle AType, uint32_t ANumero) {
        return dynamic_cast<A*>(Controleur.TrouverTableDeTypeArticle(AType)->Enregistrement(ANumero, &Controleur));
    }
    // The record of that kind whose key is AChaine.
    uint32_t Numero(TypeArticle AType, const String& AChaine) {
        ComPtr<IErreurStatut> e;
        return Controleur.GetNumeroArticle(AChaine, AType, false, e, false);
    }
    TImportExport Controleur{nullptr};
    d::TDossierEssai Dossier;
};

TEST(LectureSTS, AValidDocumentFillsEveryTableWithItsReferencesAndNesting) {
    TLectureEssai l;
    ASSERT_EQ(l.Lire(d::Document(d::EcoleEssai())), nullptr);
    const std::pair<TypeArticle, int32_t> attendus[] = {
        {AR_UAJ, 1},         {AR_ACADEMIE, 1},      {AR_ANNEE_SCOLAIRE, 1}, {AR_TYPE_AHE, 1},
        {AR_CIVILITE, 2},    {AR_MEFSTAT4, 1},      {AR_TAUX_POND, 2},      {AR_MOD_COURS, 2},
        {AR_CONTRAT, 1},     {AR_MATIERE, 3},       {AR_MEF, 1},            {AR_PROGRAMME, 3},
        {AR_INDIVIDU, 4},    {AR_FONCTION, 2},      {AR_GRADE, 1},          {AR_PROF_PRINC, 2},
        {AR_PROF_DISC, 4},   {AR_DIVISION, 2},      {AR_GROUPE, 1},         {AR_SERVICE, 5},
        {AR_ENSEIGNANT, 5},  {AR_MEF_APPARTENANCE, 2}, {AR_DIVISION_APPARTENANCE, 2}};
    for (const auto& [type, nombre] : attendus) EXPECT_EQ(l.Nombre(type), nombre) << ToUtf8(NomTypeArticle(type));

    auto* uaj = l.Article<TArticleUAJ>(AR_UAJ, 1);
    EXPECT_EQ(uaj->GetCode(), u"0750001A");
    EXPECT_FALSE(uaj->GetEtablissementSensible());
    EXPECT_EQ(l.Article<TArticleAcademie>(AR_ACADEMIE, 1)->GetNumeroEtablissement(), 1u) << "its enclosing UAJ";
    EXPECT_EQ(l.Article<TArticleAnneeScolaire>(AR_ANNEE_SCOLAIRE, 1)->GetAnnee(), 2024u);

    const uint32_t leroy = l.Numero(AR_INDIVIDU, u"1003");
    auto* individu = l.Article<TArticleIndividu>(AR_INDIVIDU, leroy);
    EXPECT_EQ(individu->GetNomUsage(), u"LEROY");
    EXPECT_EQ(individu->GetNumeroFonction(), NumeroArticleNul) << "a local teacher without function";
    EXPECT_EQ(l.Article<TArticleIndividu>(AR_INDIVIDU, l.Numero(AR_INDIVIDU, u"1001"))->GetNumeroFonction(),
              l.Numero(AR_FONCTION, u"ENS"))
        << "a function code not seen before makes its record";

    // The group's services come before its fields in the document: read once the group is stored.
    const uint32_t groupe = 1;
    std::vector<uint32_t> services;
    auto* groupes = l.Controleur.TrouverTableDeTypeArticle(AR_SERVICE);
    groupes->ArticlesRattaches(l.Article<TArticleGroupe>(AR_GROUPE, groupe), services);
    ASSERT_EQ(services.size(), 1u);
    auto* service = l.Article<TArticleService>(AR_SERVICE, services[0]);
    EXPECT_TRUE(service->GetEstGroupe());
    EXPECT_EQ(service->GetNumeroMatiere(), l.Numero(AR_MATIERE, u"030201"));
    EXPECT_DOUBLE_EQ(double(service->GetHeure()) * 24, 1.5);
    std::vector<uint32_t> enseignants;
    l.Controleur.TrouverTableDeTypeArticle(AR_ENSEIGNANT)->ArticlesRattaches(service, enseignants);
    ASSERT_EQ(enseignants.size(), 1u);
    auto* enseignant = l.Article<TArticleEnseignant>(AR_ENSEIGNANT, enseignants[0]);
    EXPECT_EQ(enseignant->GetNumeroIndividu(), leroy);
    EXPECT_DOUBLE_EQ(enseignant->GetTauxPonderation(), 1.0) << "1 when absent";
    // An individual's disciplines hang under it.
    std::vector<uint32_t> disciplines;
    l.Controleur.TrouverTableDeTypeArticle(AR_PROF_DISC)
        ->ArticlesRattaches(l.Article<TArticleIndividu>(AR_INDIVIDU, l.Numero(AR_INDIVIDU, u"1002")), disciplines);
    EXPECT_EQ(disciplines.size(), 2u);
}

TEST(LectureSTS, ReferencesToUnknownKeysRefuseOrKeepTheRecordByTheirGravity) {
    d::TEcole ecole = d::EcoleEssai();
    ecole.Divisions[0].Services[0].Enseignants[0].Id = "9999"; // a teacher of a service: the record goes
    std::string document = d::Document(ecole);
    document = d::Variante(document, "<CODE_CONTRAT>10</CODE_CONTRAT>", "<CODE_CONTRAT>77</CODE_CONTRAT>");
    // An attribute that is no field of the record is skipped.
    document = d::Variante(document, "<DIVISION CODE=\"3B\">", "<DIVISION CODE=\"3B\" INCONNU=\"x\">");
    TLectureEssai l;
    l.Controleur.FAvecTrace = true;
    ASSERT_EQ(l.Lire(document), nullptr);
    EXPECT_EQ(l.Nombre(AR_ENSEIGNANT), 4);
    EXPECT_EQ(l.Nombre(AR_DIVISION), 2) << "a division with an unknown contract is kept, the other too";
    auto* division = l.Article<TArticleDivision>(AR_DIVISION, l.Numero(AR_DIVISION, u"3A"));
    EXPECT_EQ(division->GetNumeroContrat(), NumeroArticleNul);
    const auto& trace = l.Controleur.LignesTrace();
    EXPECT_NE(std::find(trace.begin(), trace.end(),
                        u"WARNING : L'article de type TArticleContrat et de clé primaire 77 n'existe pas !"),
              trace.end());
    EXPECT_NE(std::find(trace.begin(), trace.end(),
                        u"ERREUR : L'article de type TArticleIndividu et de clé primaire 9999 n'existe pas !"),
              trace.end());
}

TEST(LectureSTS, TablesLeftOutAreNotReadBelowTheirElement) {
    TLectureEssai l;
    l.Controleur.FListTableAFiltrer = {&TTableImportExportDivision::ClassInfo};
    ASSERT_EQ(l.Lire(d::Document(d::EcoleEssai())), nullptr);
    EXPECT_EQ(l.Nombre(AR_DIVISION), 0);
    EXPECT_EQ(l.Nombre(AR_MEF_APPARTENANCE), 0);
    EXPECT_EQ(l.Nombre(AR_SERVICE), 1) << "the group's service alone";
    EXPECT_EQ(l.Nombre(AR_GROUPE), 1);
}

// A document refused is not read at all: every table stays empty.
TEST(LectureSTS, RefusedDocumentsLeaveEveryTableEmpty) {
    const std::string valide = d::Document(d::EcoleEssai());
    d::TEcole exportee = d::EcoleEssai();
    exportee.Racine = "TLX_STS";
    d::TEcole autre = d::EcoleEssai();
    autre.Racine = "BEE_ELEVES";
    struct TCas {
        const char* Nom;
        std::string Document;
        std::u16string Debut;
    };
    const TCas cas[] = {
        {"export document", d::Document(exportee), messages_controleur_sts::RS_FichierTlxVersSTSWEB},
        {"unrelated document", d::Document(autre), messages_lecteur_sts::RS_MauvaisFichier},
        {"missing mandatory element", d::Variante(valide, "<NOM_USAGE>DUPONT</NOM_USAGE>", ""),
         u"Le fichier sts.xml n'est pas conforme au schéma sts_tlx.xsd"},
        {"wrong year", d::Variante(valide, "<ANNEE>2024</ANNEE>", "<ANNEE>2O24</ANNEE>"),
         u"Le fichier sts.xml n'est pas conforme au schéma sts_tlx.xsd"},
        {"not XML", "<STS_TLX><PARAMETRES>", u"Le fichier sts.xml n'est pas un document XML valide"},
    };
    for (const TCas& c : cas) {
        TLectureEssai l;
        const ComPtr<IErreurStatut> erreur = l.Lire(c.Document);
        ASSERT_NE(erreur, nullptr) << c.Nom;
        EXPECT_TRUE(MessageSTS(erreur.get()).starts_with(c.Debut)) << c.Nom << ": " << ToUtf8(MessageSTS(erreur.get()));
        EXPECT_EQ(StatutSTS(erreur.get()), statut_sts::ErreurAffichee) << c.Nom;
        EXPECT_EQ(l.Total(), 0) << c.Nom;
    }
}

// The files a watch saw opened (inotify, no wait).
struct TSurveillanceOuverture {
    explicit TSurveillanceOuverture(const std::string& AFichier) {
        FDescripteur = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (FDescripteur >= 0) inotify_add_watch(FDescripteur, AFichier.c_str(), IN_OPEN | IN_ACCESS);
    }
    ~TSurveillanceOuverture() {
        if (FDescripteur >= 0) ::close(FDescripteur);
    }
    bool Ouvert() const {
        alignas(inotify_event) char tampon[4096];
        return ::read(FDescripteur, tampon, sizeof tampon) > 0;
    }
    int FDescripteur = -1;
};

TEST(LectureSTS, HostileDocumentsAreRefusedBeforeAnythingIsRead) {
    const std::string valide = d::Document(d::EcoleEssai());
    d::TDossierEssai secrets;
    const std::string secret = secrets.Ecrire("secret.txt", "mot-de-passe-du-serveur");
    // Ten levels of entities, each ten references to the one before.
    std::string rires = "<!DOCTYPE STS_TLX [<!ENTITY a \"hahahahahahahahahahaha\">";
    for (char c = 'b'; c <= 'k'; ++c) {
        std::string valeur;
        for (int i = 0; i < 10; ++i) valeur += std::string("&") + char(c - 1) + ";";
        rires += std::string("<!ENTITY ") + c + " \"" + valeur + "\">";
    }
    rires += "]>";
    std::string profond = "<?xml version=\"1.0\"?><STS_TLX>";
    for (int i = 0; i < 10000; ++i) profond += "<PARAMETRES>";
    struct TCas {
        const char* Nom;
        std::string Document;
        std::u16string Raison;
    };
    const TCas cas[] = {
        {"external entity",
         d::Variante(d::Variante(valide, "<STS_TLX>",
                                 "<!DOCTYPE STS_TLX [<!ENTITY s SYSTEM \"file://" + secret + "\">]><STS_TLX>"),
                     "<NOM_USAGE>DUPONT</NOM_USAGE>", "<NOM_USAGE>&s;</NOM_USAGE>"),
         u"déclaration de type de document refusée"},
        {"entity amplification",
         d::Variante(d::Variante(valide, "<STS_TLX>", rires + "<STS_TLX>"), "<NOM_USAGE>DUPONT</NOM_USAGE>",
                     "<NOM_USAGE>&k;</NOM_USAGE>"),
         u"déclaration de type de document refusée"},
        {"undeclared entity", d::Variante(valide, "<NOM_USAGE>DUPONT</NOM_USAGE>", "<NOM_USAGE>&s;</NOM_USAGE>"),
         u"entité refusée"},
        {"10,000 nested levels", profond, u"plus de 256 niveaux d'éléments"},
    };
    for (const TCas& c : cas) {
        TSurveillanceOuverture surveillance(secret);
        TLectureEssai l;
        const ComPtr<IErreurStatut> erreur = l.Lire(c.Document);
        ASSERT_NE(erreur, nullptr) << c.Nom;
        EXPECT_NE(MessageSTS(erreur.get()).find(c.Raison), String::npos) << c.Nom << ": " << ToUtf8(MessageSTS(erreur.get()));
        EXPECT_EQ(l.Total(), 0) << c.Nom;
        EXPECT_FALSE(surveillance.Ouvert()) << c.Nom << ": the file the entity names was opened";
    }
}

// A document in ISO-8859-15 reads each of its characters, the eight that are not Latin-1's among
// them, as the same document read through the system's conversion (its encoding under another
// name); a document it leaves ill-formed is refused with the same reason, on the same line.
TEST(LectureSTS, AnIso885915DocumentReadsAsTheSystemsConversionReadsIt) {
    std::string haut;
    for (int octet = 0xA0; octet <= 0xFF; ++octet) haut += char(octet);
    const std::string valide = d::Variante(d::Document(d::EcoleEssai()), "<NOM_USAGE>DUPONT</NOM_USAGE>",
                                           "<NOM_USAGE>\x80\x9F" + haut + "</NOM_USAGE>");
    const std::string malForme = d::Variante(valide, "<PRENOM>", "\n\xA4<PRENOM>\xE9</NOM_USAGE>");
    const auto nommer = [](const std::string& ADocument, const std::string& AEncodage) {
        return d::Variante(ADocument, "encoding=\"ISO-8859-15\"", "encoding='" + AEncodage + "'");
    };
    struct TLu {
        ComPtr<IErreurStatut> Erreur;
        String Nom;
    };
    const auto lire = [](const std::string& ADocument) {
        TLectureEssai l;
        TLu lu{l.Lire(ADocument), {}};
        if (!lu.Erreur) lu.Nom = l.Article<TArticleIndividu>(AR_INDIVIDU, l.Numero(AR_INDIVIDU, u"1001"))->GetNomUsage();
        return lu;
    };
    const TLu systeme = lire(nommer(valide, "LATIN-9"));
    ASSERT_EQ(systeme.Erreur, nullptr) << ToUtf8(MessageSTS(systeme.Erreur.get()));
    ASSERT_EQ(systeme.Nom.size(), 2 + haut.size());
    for (const std::string& nom : {std::string("ISO-8859-15"), std::string("iso-8859-15")}) {
        const TLu lu = lire(nommer(valide, nom));
        ASSERT_EQ(lu.Erreur, nullptr) << nom << ": " << ToUtf8(MessageSTS(lu.Erreur.get()));
        EXPECT_EQ(lu.Nom, systeme.Nom) << nom;
        const std::pair<int, char16_t> attendus[] = {{0x80, u'\u0080'}, {0x9F, u'\u009F'}, {0xA0, u'\u00A0'},
                                                     {0xA4, u'€'}, {0xA6, u'Š'}, {0xA8, u'š'}, {0xB4, u'Ž'},
                                                     {0xB8, u'ž'}, {0xBC, u'Œ'}, {0xBD, u'œ'}, {0xBE, u'Ÿ'},
                                                     {0xE9, u'é'}, {0xFF, u'ÿ'}};
        for (const auto& [octet, caractere] : attendus)
            EXPECT_EQ(lu.Nom[size_t(octet < 0xA0 ? (octet == 0x80 ? 0 : 1) : octet - 0xA0 + 2)], caractere)
                << nom << " " << octet;
        const TLu refus = lire(nommer(malForme, nom));
        const TLu refusSysteme = lire(nommer(malForme, "LATIN-9"));
        ASSERT_NE(refus.Erreur, nullptr) << nom;
        ASSERT_NE(refusSysteme.Erreur, nullptr);
        EXPECT_EQ(MessageSTS(refus.Erreur.get()), MessageSTS(refusSysteme.Erreur.get())) << nom;
    }
}

// The document opened in a text editor or a spreadsheet program and saved again: its bytes
// become UTF-8 (often behind the mark of UTF-8), its declaration still names ISO-8859-15. Its names read as they were written,
// not as two characters per accented letter; a single byte that is not UTF-8 keeps the whole
// document in ISO-8859-15.
TEST(LectureSTS, AnIso885915DeclarationOverUTF8BytesReadsTheirCharacters) {
    const struct {
        const char* Nom;
        std::string Octets;
        std::u16string Lu;
    } cas[] = {
        {"saved again as UTF-8", "L\xC3\x89VY \xC5\x92UVRE \xE2\x82\xAC", u"LÉVY ŒUVRE €"},
        {"ISO-8859-15", "L\xC9VY \xBCUVRE \xA4", u"LÉVY ŒUVRE €"},
        {"ISO-8859-15 pairs beside a lone byte", "\xC3\x89 \xC9", u"Ã\u0089 É"},
        {"behind the mark of UTF-8", "L\xC3\x89VY", u"LÉVY"},
    };
    for (const auto& c : cas) {
        const std::string marque = std::string_view(c.Nom).starts_with("behind the mark") ? "\xEF\xBB\xBF" : "";
        const std::string document = marque + d::Variante(d::Document(d::EcoleEssai()), "<NOM_USAGE>DUPONT</NOM_USAGE>",
                                                          "<NOM_USAGE>" + c.Octets + "</NOM_USAGE>");
        ASSERT_NE(document.find("encoding=\"ISO-8859-15\""), std::string::npos);
        TLectureEssai l;
        const ComPtr<IErreurStatut> erreur = l.Lire(document);
        ASSERT_EQ(erreur, nullptr) << c.Nom << ": " << ToUtf8(MessageSTS(erreur.get()));
        EXPECT_EQ(l.Article<TArticleIndividu>(AR_INDIVIDU, l.Numero(AR_INDIVIDU, u"1001"))->GetNomUsage(), String(c.Lu))
            << c.Nom;
    }
}

TEST(LectureSTS, TheFileAndTextCapsAreSettings) {
    const std::string valide = d::Document(d::EcoleEssai());
    const TLimitesDocumentSTS avant = TReglagesLectureSTS::Limites;
    {
        TReglagesLectureSTS::Limites.TailleMaximaleFichier = valide.size() - 1;
        TLectureEssai l;
        const ComPtr<IErreurStatut> erreur = l.Lire(valide);
        ASSERT_NE(erreur, nullptr);
        EXPECT_TRUE(MessageSTS(erreur.get()).starts_with(u"Le fichier sts.xml est trop volumineux"));
        EXPECT_EQ(l.Total(), 0);
    }
    TReglagesLectureSTS::Limites = avant;
    {
        TReglagesLectureSTS::Limites.LongueurMaximaleTexte = 16;
        TLectureEssai l;
        const ComPtr<IErreurStatut> erreur =
            l.Lire(d::Variante(valide, "<NOM_USAGE>DUPONT</NOM_USAGE>", "<NOM_USAGE>" + std::string(17, 'X') + "</NOM_USAGE>"));
        ASSERT_NE(erreur, nullptr);
        EXPECT_NE(MessageSTS(erreur.get()).find(u"texte trop long"), String::npos);
        EXPECT_EQ(l.Total(), 0);
    }
    TReglagesLectureSTS::Limites = avant;
    TLectureEssai l;
    EXPECT_EQ(l.Lire(valide), nullptr) << "the limits given back";
}

} // namespace
