// The establishment, pupil and guardian mergers on two small school bases: the reconciliation of
// the two bases' establishment numbers (or the refusal, with nothing merged), pupils and
// guardians recognised in the destination, the links kept to the destination's legal guardians,
// and a round trip into an empty base that a second run leaves unchanged.

#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "merge/ParametreTlxFusion.h"
#include "merge/tables/FusionCoordonnees.h"
#include "merge/tables/FusionEleve.h"
#include "merge/tables/FusionEntete.h"
#include "merge/tables/FusionEtablissement.h"
#include "merge/tables/FusionEtablissementBase.h"
#include "merge/tables/FusionRelationEleveResponsable.h"
#include "merge/tables/FusionRelationMatiereEleve.h"
#include "merge/tables/FusionResponsable.h"
#include "merge/tests/FusionBasesBrvEssai.h"
#include "queries/etablissement/RequetesEtablissement.h"
#include "tables/establishment/TableBrv_Entete.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_RelationEleveResponsable.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/references/TableBrv_LienParente.h"
#include "tables/references/TableBrv_RegimeSortie.h"
#include "tables/references/TableBrv_Ville.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_RelationMatiereEleve.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace essai_fusion_etablissement_eleve {

// Records the messages shown to the user while it lives.
struct TMessagesFusionEssai {
    TMessagesFusionEssai() {
        Courant = this;
        TSingletonDictionnaireExtensions::AjouterExtension(
            IPileGestionMessageSimple::IID,
            static_cast<IPileGestionMessageSimple*>(
                new TPileGestionMessageSimple(new TGestionMessageSimpleCallback(&Retenir, false, nullptr))));
    }
    ~TMessagesFusionEssai() {
        TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
        Courant = nullptr;
    }
    TMessagesFusionEssai(const TMessagesFusionEssai&) = delete;
    TMessagesFusionEssai& operator=(const TMessagesFusionEssai&) = delete;
    static int32_t Retenir(const String& AMessage, const String&, TypeGenreMessageSimple) {
        if (Courant) Courant->Messages.push_back(ToUtf8(AMessage));
        return cReponseMessageSimpleOui;
    }
    std::vector<std::string> Messages;
    static inline TMessagesFusionEssai* Courant = nullptr;
};

class FusionEtablissementEleve : public ::testing::Test {
protected:
    using B = TBaseBrvFusionEssai;

    // --- Establishments
    static uint32_t Etablissement(B& ABase, const String& ANom, const String& ARNE) {
        TypeEtablissement e{};
        ABase.Base()->XiEtablissement()->RemplirArticleDefaut(e);
        e.Nom = ANom;
        e.NumeroRNE = ARNE;
        return ABase.Base()->XiEtablissement()->CreerArticle(e);
    }
    // The directory entry of the base's principal establishment takes the number.
    static void RNEPrincipal(B& ABase, const String& ARNE) {
        TXiEtablissementBase* bases = ABase.Base()->XiEtablissementBase();
        const auto base = B::Lire<TypeEtablissementBase>(bases, bases->NumeroEtablissementPrincipal());
        TXiEtablissement* etablissements = ABase.Base()->XiEtablissement();
        auto e = B::Lire<TypeEtablissement>(etablissements, base.NumeroEtablissement);
        e.NumeroRNE = ARNE;
        etablissements->ModifierArticle(base.NumeroEtablissement, e);
    }
    // A secondary establishment of the base on a new directory entry.
    static uint32_t Secondaire(B& ABase, const String& ARNE) {
        TypeEtablissementBase b{};
        ABase.Base()->XiEtablissementBase()->RemplirArticleDefaut(b);
        b.Rang = Et_Secondaire;
        b.NumeroEtablissement = Etablissement(ABase, u"Annexe " + ARNE, ARNE);
        return ABase.Base()->XiEtablissementBase()->CreerArticle(b);
    }
    // A base's establishments, as "rank:RNE".
    static std::set<std::string> Etablissements(B& ABase) {
        std::set<std::string> lignes;
        TXiEtablissementBase* bases = ABase.Base()->XiEtablissementBase();
        for (uint32_t n : bases->TousLesNumeros())
            lignes.insert(
                std::string(B::Lire<TypeEtablissementBase>(bases, n).Rang == Et_Principal ? "P:" : "S:") +
                ToUtf8(ABase.Base()->RequetesEtablissementBase()->NumeroRNE(n)));
        return lignes;
    }

    static uint32_t PrincipalEntete(TXiEntete* AEntetes) {
        TypeEnteteCP cle{};
        cle.OrigineCreation = OCE_Pre_Principal;
        return AEntetes->IndexOrigine->ChercherPremier(cle, 1);
    }

    // --- Pupils and guardians
    static uint32_t Login(B& ABase, const String& ATexte, TypeGenreAuthentifiant AGenre,
                          TypeGenreConnexion AConnexion) {
        TXiAuthentifiant* t = ABase.Base()->XiAuthentifiant();
        TypeAuthentifiant a{};
        t->RemplirArticleDefaut(a);
        a.GenreAuthentifiant = AGenre;
        a.GenreConnexion = AConnexion;
        a.Login.DeChaine(ATexte);
        a.MotDePasse.DeChaine(u"secret-" + ATexte);
        return t->CreerArticle(a);
    }
    uint32_t Eleve(B& ABase, const String& ANom, const String& APrenom, TDateTime ANaissance,
                   const String& ANumeroNational = {}) {
        TXiEleve* t = ABase.Base()->XiEleve();
        TypeEleve e{};
        t->RemplirArticleDefaut(e);
        e.Nom = ANom;
        e.Prenom = APrenom;
        e.InfoNaissance.Date = ANaissance;
        e.NumeroNational = ANumeroNational;
        const String login = u"e" + IntToStr(++FLogins);
        e.NumeroAuthentifiant = Login(ABase, login, GAut_Brivel, GConnex_Eleves);
        e.NumeroAuthentifiantENT = Login(ABase, login, GAut_ENT, GConnex_Eleves);
        return t->CreerArticle(e);
    }
    static void ModifierEleve(B& ABase, uint32_t N, const std::function<void(TypeEleve&)>& AF) {
        auto e = B::Lire<TypeEleve>(ABase.Base()->XiEleve(), N);
        AF(e);
        ABase.Base()->XiEleve()->ModifierArticle(N, e);
    }
    static uint32_t Adresse(B& ABase, const String& ALigne1) {
        TypeCoordonnees c{};
        ABase.Base()->XiCoordonnees()->RemplirArticleDefaut(c);
        c.Adresse1 = ALigne1;
        return ABase.Base()->XiCoordonnees()->CreerArticle(c);
    }
    uint32_t Responsable(B& ABase, const String& ANom, const String& APrenoms, const String& AAdresse1) {
        TXiResponsable* t = ABase.Base()->XiResponsable();
        TypeResponsable r{};
        t->RemplirArticleDefaut(r);
        r.Nom = ANom;
        r.Prenoms = APrenoms;
        r.NumeroCivilite =
            ABase.Base()->XiCivilite()->IndexOrigine->ChercherPremier(TypeCivilite{0, OCC_Pre_Madame, {}}, 1);
        r.NumeroCoordonnees = Adresse(ABase, AAdresse1);
        const String login = u"r" + IntToStr(++FLogins);
        r.NumeroAuthentifiant = Login(ABase, login, GAut_Brivel, GConnex_Resp);
        r.NumeroAuthentifiantENT = Login(ABase, login, GAut_ENT, GConnex_Resp);
        return t->CreerArticle(r);
    }
    static uint32_t Lien(B& ABase, uint32_t AEleve, uint32_t AResponsable, uint32_t ALegal) {
        TypeRelationEleveResponsable r{};
        ABase.Base()->XiRelationEleveResponsable()->RemplirArticleDefaut(r);
        r.NumeroEleve = AEleve;
        r.NumeroResponsable = AResponsable;
        r.ResponsableLegal = ALegal;
        return ABase.Base()->XiRelationEleveResponsable()->CreerArticle(r);
    }
    static uint32_t Matiere(B& ABase, const String& ALibelle) {
        TypeMatiere m{};
        ABase.Base()->XiMatiere()->RemplirArticleDefaut(m);
        m.Libelle = ALibelle;
        m.Code = ALibelle;
        return ABase.Base()->XiMatiere()->CreerArticle(m);
    }
    static uint32_t Choix(B& ABase, uint32_t AEleve, uint32_t AMatiere, uint32_t AOrdre) {
        TypeRelationMatiereEleve r{0, AMatiere, AEleve, AOrdre, IA_EnCours, Obligatoire};
        return ABase.Base()->XiRelationMatiereEleve()->CreerArticle(r);
    }

    // The mergers under test, and stand-ins for the lists and logins they refer to; a source
    // exit regime or login that AIgnorer... accepts is not merged.
    ComPtr<IErreur> Fusionner(TypeModeFusion AMode = MF_Fusion,
                              std::function<bool(const TypeRegimeSortie&)> AIgnorerRegime = {},
                              std::function<bool(const TypeAuthentifiant&)> AIgnorerLogin = {}) {
        return FusionnerBasesEssai(
            *FSource, *FDestination, AMode,
            [&](TFusionBases& f) {
                const TypeModesFusion modes{MF_Fusion, MF_Conversion};
                f.AjouterFusionTable(
                    new TFusionEtablissementBase({MF_TestConformite, MF_Fusion, MF_Conversion}));
                f.AjouterFusionTable(new TFusionEtablissement(modes));
                f.AjouterFusionTable(new TFusionEntete(modes));
                f.AjouterFusionTable(new TFusionCoordonnees(modes));
                f.AjouterFusionTable(new TFusionEleve(modes));
                f.AjouterFusionTable(new TFusionResponsable(modes));
                f.AjouterFusionTable(new TFusionRelationEleveResponsable(modes));
                f.AjouterFusionTable(new TFusionRelationMatiereEleve(modes));
                f.AjouterFusionTable(new TFusionAppuiEssai<TypeCivilite, TXiCivilite>(
                    [](TXiCivilite* X) { return X->IndexNom; }));
                f.AjouterFusionTable(new TFusionAppuiEssai<TypeRegimeSortie, TXiRegimeSortie>(
                    [](TXiRegimeSortie* X) { return X->IndexCode; }, AIgnorerRegime));
                f.AjouterFusionTable(new TFusionAppuiEssai<TypeAuthentifiant, TXiAuthentifiant>(
                    [](TXiAuthentifiant* X) { return X->IndexLogin; }, AIgnorerLogin));
                f.AjouterFusionTable(new TFusionAppuiEssai<TypeMatiere, TXiMatiere>(
                    [](TXiMatiere* X) { return X->IndexLibelleCode; }));
                f.AjouterFusionTable(new TFusionAppuiEssai<TypeLienParente, TXiLienParente>(
                    [](TXiLienParente* X) { return X->IndexLibelleLong; }));
            },
            &Parametres);
    }

    // A base's pupils, guardians, links and choices, by names.
    static std::string NomEleve(B& ABase, uint32_t N) {
        const auto e = B::Lire<TypeEleve>(ABase.Base()->XiEleve(), N);
        return ToUtf8(e.Nom + u" " + e.Prenom);
    }
    static std::string NomResponsable(B& ABase, uint32_t N) {
        const auto r = B::Lire<TypeResponsable>(ABase.Base()->XiResponsable(), N);
        return ToUtf8(r.Nom + u" " + r.Prenoms + u" / " +
                      ABase.Base()->XiResponsable()->GetPremiereLigneAdresse(N));
    }
    static std::set<std::string> Personnes(B& ABase) {
        std::set<std::string> lignes;
        TBaseXiBrv* b = ABase.Base();
        for (uint32_t n : b->XiEleve()->TousLesNumeros()) {
            const auto e = B::Lire<TypeEleve>(b->XiEleve(), n);
            lignes.insert("eleve " + NomEleve(ABase, n) + " nn=" + ToUtf8(e.NumeroNational) +
                          " div=" + ToUtf8(e.NomDivisionGEP) + " etab=" +
                          ToUtf8(b->RequetesEtablissementBase()->NumeroRNE(e.NumeroDefautEtablissementBase)));
        }
        for (uint32_t n : b->XiResponsable()->TousLesNumeros())
            lignes.insert("resp " + NomResponsable(ABase, n));
        for (uint32_t n : b->XiRelationEleveResponsable()->TousLesNumeros()) {
            const auto r = B::Lire<TypeRelationEleveResponsable>(b->XiRelationEleveResponsable(), n);
            lignes.insert("lien " + NomEleve(ABase, r.NumeroEleve) + " -> " +
                          NomResponsable(ABase, r.NumeroResponsable) +
                          " legal=" + std::to_string(r.ResponsableLegal));
        }
        for (uint32_t n : b->XiRelationMatiereEleve()->TousLesNumeros()) {
            const auto r = B::Lire<TypeRelationMatiereEleve>(b->XiRelationMatiereEleve(), n);
            lignes.insert("choix " + NomEleve(ABase, r.NumeroEleve) + " " +
                          ToUtf8(B::Lire<TypeMatiere>(b->XiMatiere(), r.NumeroMatiere).Libelle) + " " +
                          std::to_string(r.Ordre));
        }
        return lignes;
    }

    // Two new bases, and the run's record afresh.
    void Nouvelles() {
        FSource = std::make_unique<B>();
        FDestination = std::make_unique<B>();
        Parametres = TypeParametreTlxFusion{};
    }
    B& Src() { return *FSource; }
    B& Dst() { return *FDestination; }

    std::unique_ptr<B> FSource = std::make_unique<B>();
    std::unique_ptr<B> FDestination = std::make_unique<B>();
    TypeParametreTlxFusion Parametres;
    const TDateTime Naissance = EncodeDate(2010, 5, 17);
    uint32_t FLogins = 0;
};

// The two bases' establishment numbers, the context the conformity test chooses and the
// establishments the destination ends with.
TEST_F(FusionEtablissementEleve, LesNumerosDEtablissementDesDeuxBasesSeRapprochent) {
    struct Cas {
        const char* Nom;
        std::vector<String> Dest; // the principal's number, then secondaries'
        std::vector<String> Src;
        String Choisi;
        TypeContexteFusion Contexte;
        std::set<std::string> Attendu;
        std::string RNEDuPrincipalSource; // of the destination establishment it translates to
    };
    const std::vector<Cas> cas = {
        {"destination without number",
         {u""},
         {u"0750001A"},
         {},
         cfEtablissementSource,
         {"P:0750001A"},
         "0750001A"},
        {"source without number",
         {u"0750002B"},
         {u""},
         {},
         cfEtablissementDestination,
         {"P:0750002B"},
         "0750002B"},
        {"several in the destination",
         {u"0750003C", u"0750004D"},
         {u""},
         u"0750004D",
         cfChoixEtablissement,
         {"P:0750003C", "S:0750004D"},
         "0750004D"},
        {"the same number", {u"0750005E"}, {u"0750005E"}, {}, cfNormal, {"P:0750005E"}, "0750005E"},
        {"a number the destination lacks",
         {u"0750006F"},
         {u"0750007G", u"0750008H"},
         {},
         cfNormal,
         {"P:0750006F", "S:0750007G", "S:0750008H"},
         "0750007G"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Nouvelles();
        Parametres.NumeroRNE = c.Choisi;
        RNEPrincipal(Dst(), c.Dest[0]);
        for (size_t i = 1; i < c.Dest.size(); ++i) Secondaire(Dst(), c.Dest[i]);
        RNEPrincipal(Src(), c.Src[0]);
        for (size_t i = 1; i < c.Src.size(); ++i) Secondaire(Src(), c.Src[i]);
        const uint32_t eleve = Eleve(Src(), u"Durand", u"Paul", Naissance);

        EXPECT_EQ(TexteFusionEssai(Fusionner()), "");
        for (TypeContexteFusion k : {cfChoixEtablissement, cfEtablissementSource, cfEtablissementDestination})
            EXPECT_EQ(Parametres.ContextesFusion.Contains(k), k == c.Contexte) << int(k);
        EXPECT_EQ(Etablissements(Dst()), c.Attendu);
        const uint32_t dest = Dst().Base()->XiEleve()->ChercherParIdentite(u"Durand", u"Paul", Naissance);
        ASSERT_NE(dest, 0u);
        EXPECT_EQ(ToUtf8(Dst().Base()->RequetesEtablissementBase()->NumeroRNE(
                      B::Lire<TypeEleve>(Dst().Base()->XiEleve(), dest).NumeroDefautEtablissementBase)),
                  c.RNEDuPrincipalSource);
        (void)eleve;
    }
}

TEST_F(FusionEtablissementEleve, DeuxNumerosVersUneDestinationSansNumeroSontRefusesSansRienFusionner) {
    RNEPrincipal(Src(), u"0750001A");
    Secondaire(Src(), u"0750002B");
    Eleve(Src(), u"Durand", u"Paul", Naissance);
    const std::set<std::string> avant = Etablissements(Dst());
    TMessagesFusionEssai messages;

    // The refusal ends the run in the conformity pass: no table is merged.
    Fusionner();
    EXPECT_EQ(messages.Messages,
              std::vector<std::string>{
                  "Fusion de ces deux bases impossible !\r\nVotre numero RNE doit être renseigné."});
    EXPECT_EQ(Etablissements(Dst()), avant);
    EXPECT_EQ(Dst().Base()->XiEleve()->NombreArticles(), 0u);
    EXPECT_EQ(Dst().Base()->XiEtablissement()->NombreArticles(), 1u);
}

// The conformity test answers the refusal as its error, after showing the message; the
// analysis called with a text for the message fills it and shows nothing. A conversion is
// never refused.
TEST_F(FusionEtablissementEleve, LeTestDeConformiteRefuseEtLAnalyseDonneSonMessageAQuiLeDemande) {
    struct TFusionExposee : TFusionBasesBrvEssai {
        using TFusionBasesBrvEssai::SetParametresFusion;
        using TFusionBasesBrvEssai::TFusionBasesBrvEssai;
    };
    RNEPrincipal(Src(), u"0750001A");
    Secondaire(Src(), u"0750002B");
    const std::string attendu =
        "Fusion de ces deux bases impossible !\r\nVotre numero RNE doit être renseigné.";
    for (TypeModeFusion mode : {MF_Fusion, MF_Conversion}) {
        SCOPED_TRACE(int(mode));
        auto fusion = TFusionBases::Creer<TFusionExposee>(Src().Couple.Net.get(), Dst().Couple.Net.get());
        auto* m = new TFusionEtablissementBase({MF_TestConformite, MF_Fusion, MF_Conversion});
        fusion->AjouterFusionTable(m);
        TNetParametresFusion parametres(mode, &Parametres);
        fusion->SetParametresFusion(&parametres);
        m->InitialiserTables();
        TMessagesFusionEssai messages;
        ComPtr<IErreur> erreur;
        m->TesterConformite(erreur);
        EXPECT_EQ(TexteFusionEssai(erreur),
                  mode == MF_Fusion ? "AnalyseFaisabiliteFusionEtablissements : Pas faisable" : "");
        EXPECT_EQ(messages.Messages,
                  mode == MF_Fusion ? std::vector<std::string>{attendu} : std::vector<std::string>{});

        String texte;
        messages.Messages.clear();
        m->AnalyseFaisabiliteFusionEtablissements(&Parametres, &texte, erreur);
        EXPECT_NE(erreur.get(), nullptr);
        EXPECT_EQ(ToUtf8(texte), attendu);
        EXPECT_TRUE(messages.Messages.empty());
        fusion->SetParametresFusion(nullptr);
    }
}

// A new establishment carries the certificate and its password as the source's enciphered
// bytes.
TEST_F(FusionEtablissementEleve, UnEtablissementCreeGardeLesOctetsChiffresDeLaSource) {
    RNEPrincipal(Dst(), u"0750006F");
    RNEPrincipal(Src(), u"0750006F");
    const uint32_t secondaire = Secondaire(Src(), u"0750007G");
    auto b = B::Lire<TypeEtablissementBase>(Src().Base()->XiEtablissementBase(), secondaire);
    b.CertificatSynchroSconetChiffre = TBytes{0x01, 0x00, 0xFE, 0x7F, 0x80};
    b.MotDePasseSynchroSconet.DeChaine(u"mot-de-passe-du-certificat");
    Src().Base()->XiEtablissementBase()->ModifierArticle(secondaire, b);

    EXPECT_EQ(TexteFusionEssai(Fusionner()), "");
    const uint32_t dest = Dst().Base()->RequetesEtablissementBase()->EtablissementBaseDeRNE(u"0750007G");
    ASSERT_NE(dest, 0u);
    const auto d = B::Lire<TypeEtablissementBase>(Dst().Base()->XiEtablissementBase(), dest);
    EXPECT_EQ(d.Rang, Et_Secondaire);
    EXPECT_EQ(d.CertificatSynchroSconetChiffre, b.CertificatSynchroSconetChiffre);
    EXPECT_EQ(d.MotDePasseSynchroSconet.FValeurChiffree, b.MotDePasseSynchroSconet.FValeurChiffree);
    EXPECT_EQ(d.MotDePasseSynchroSconet.FModeComparaison, b.MotDePasseSynchroSconet.FModeComparaison);
}

// How a source pupil is recognised among the destination's.
TEST_F(FusionEtablissementEleve, UnEleveEstReconnuOuCree) {
    struct Cas {
        const char* Nom;
        std::vector<std::tuple<String, String, TDateTime, String>> Dest;
        std::tuple<String, String, TDateTime, String> Src;
        int Trouve; // the destination pupil it translates to, -1 when created
    };
    const TDateTime d = Naissance, autre = EncodeDate(2011, 1, 2);
    const std::vector<Cas> cas = {
        {"national number over names",
         {{u"Dupont", u"Marc", autre, u"123456789AB"}},
         {u"Durand", u"Paul", d, u"123456789AB"},
         0},
        {"names and birth date", {{u"Durand", u"Paul", d, u""}}, {u"Durand", u"Paul", d, u""}, 0},
        {"first word ambiguous",
         {{u"Durand", u"Jean Marc", d, u""}, {u"Durand", u"Jean Luc", d, u""}},
         {u"Durand", u"Jean Pierre", d, u""},
         -1},
        {"first word alone", {{u"Durand", u"Jean Marc", d, u""}}, {u"Durand", u"Jean Pierre", d, u""}, 0},
        {"no birth date: names alone", {{u"Durand", u"Paul", autre, u""}}, {u"Durand", u"Paul", 0, u""}, 0},
        {"another birth date", {{u"Durand", u"Paul", autre, u""}}, {u"Durand", u"Paul", d, u""}, -1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Nouvelles();
        std::vector<uint32_t> dest;
        for (const auto& [nom, prenom, date, nn] : c.Dest)
            dest.push_back(Eleve(Dst(), nom, prenom, date, nn));
        const auto& [nom, prenom, date, nn] = c.Src;
        Eleve(Src(), nom, prenom, date, nn);

        EXPECT_EQ(TexteFusionEssai(Fusionner()), "");
        TXiEleve* eleves = Dst().Base()->XiEleve();
        EXPECT_EQ(eleves->NombreArticles(), dest.size() + (c.Trouve < 0 ? 1 : 0));
        if (c.Trouve >= 0) {
            const auto e = B::Lire<TypeEleve>(eleves, dest[size_t(c.Trouve)]);
            const auto& [nomDest, prenomDest, dateDest, nnDest] = c.Dest[size_t(c.Trouve)];
            EXPECT_EQ(e.Nom, nomDest) << "the destination's record is kept";
            EXPECT_EQ(e.Prenom, prenomDest);
        } else {
            EXPECT_NE(eleves->ChercherParIdentite(nom, prenom, date), 0u);
        }
    }
}

TEST_F(FusionEtablissementEleve, UneDivisionAbsenteSEfaceEnFusionEtLaisseLEleveEnConversion) {
    const uint32_t eleve = Eleve(Src(), u"Durand", u"Paul", Naissance);
    ModifierEleve(Src(), eleve, [](TypeEleve& e) { e.NomDivisionGEP = u"3A"; });
    EXPECT_EQ(TexteFusionEssai(Fusionner()), "");
    const uint32_t dest = Dst().Base()->XiEleve()->ChercherParIdentite(u"Durand", u"Paul", Naissance);
    ASSERT_NE(dest, 0u);
    EXPECT_EQ(B::Lire<TypeEleve>(Dst().Base()->XiEleve(), dest).NomDivisionGEP, u"");

    FDestination = std::make_unique<B>();
    Eleve(Src(), u"Martin", u"Léa", Naissance);
    EXPECT_EQ(TexteFusionEssai(Fusionner(MF_Conversion)), "");
    EXPECT_EQ(Personnes(Dst()), std::set<std::string>{"eleve Martin Léa nn= div= etab="});
}

// A conversion builds the destination's tables afresh: the source's principal establishment
// comes in as principal, with its number and whatever refers to it.
TEST_F(FusionEtablissementEleve, EnConversionLePrincipalArriveCommePrincipal) {
    RNEPrincipal(Src(), u"0750001A");
    Secondaire(Src(), u"0750002B");
    Eleve(Src(), u"Durand", u"Paul", Naissance);
    Dst().Base()->XiEtablissementBase()->Vider();

    EXPECT_EQ(TexteFusionEssai(Fusionner(MF_Conversion)), "");
    EXPECT_EQ(Etablissements(Dst()), (std::set<std::string>{"P:0750001A", "S:0750002B"}));
    EXPECT_EQ(Personnes(Dst()), std::set<std::string>{"eleve Durand Paul nn= div= etab=0750001A"});
}

TEST_F(FusionEtablissementEleve, CeQuiNArrivePasLaisseDeCoteLEleveOuLeResponsable) {
    Eleve(Src(), u"Durand", u"Paul", Naissance);
    TypeRegimeSortie libre{0, u"LIBRE", u"Sortie libre"};
    const uint32_t regime = Src().Base()->XiRegimeSortie()->CreerArticle(libre);
    const uint32_t martin = Eleve(Src(), u"Martin", u"Léa", Naissance);
    ModifierEleve(Src(), martin, [&](TypeEleve& e) { e.ScolariteActive.NumeroRegimeSortie = regime; });
    const uint32_t mere = Responsable(Src(), u"Martin", u"Anne", u"1 rue Haute");
    Lien(Src(), martin, mere, 1);
    const uint32_t pere = Responsable(Src(), u"Martin", u"Marc", u"1 rue Haute");
    const String loginPere = u"r" + IntToStr(FLogins);

    EXPECT_EQ(TexteFusionEssai(Fusionner(
                  MF_Fusion, [](const TypeRegimeSortie& r) { return r.Code == u"LIBRE"; },
                  [&](const TypeAuthentifiant& a) {
                      return a.Login.MemeValeurQue(loginPere) && a.GenreAuthentifiant == GAut_ENT;
                  })),
              "");
    const std::set<std::string> lignes = Personnes(Dst());
    EXPECT_EQ(lignes,
              (std::set<std::string>{"eleve Durand Paul nn= div= etab=", "resp Martin Anne / 1 rue Haute"}));
    (void)pere;
}

TEST_F(FusionEtablissementEleve,
       LesResponsablesSeDistinguentParLeurAdresseEtLeRangLegalDeLaDestinationGagne) {
    // In the destination, Paul's legal guardian of rank 1 is his mother.
    const uint32_t paulDest = Eleve(Dst(), u"Durand", u"Paul", Naissance);
    const uint32_t mereDest = Responsable(Dst(), u"Durand", u"Anne", u"1 rue Haute");
    Lien(Dst(), paulDest, mereDest, 1);
    // In the source, rank 1 is his father; his mother (same address) is rank 2; a namesake of
    // the mother lives elsewhere and is nobody's guardian.
    const uint32_t paul = Eleve(Src(), u"Durand", u"Paul", Naissance);
    const uint32_t pere = Responsable(Src(), u"Durand", u"Marc", u"1 rue Haute");
    const uint32_t mere = Responsable(Src(), u"Durand", u"Anne", u"1 rue Haute");
    Responsable(Src(), u"Durand", u"Anne", u"5 place Basse");
    Lien(Src(), paul, pere, 1);
    Lien(Src(), paul, mere, 2);

    const uint32_t adresses = Dst().Base()->XiCoordonnees()->NombreArticles();
    EXPECT_EQ(TexteFusionEssai(Fusionner()), "");
    EXPECT_EQ(Personnes(Dst()), (std::set<std::string>{
                                    "eleve Durand Paul nn= div= etab=",
                                    "resp Durand Anne / 1 rue Haute",
                                    "resp Durand Anne / 5 place Basse",
                                    "resp Durand Marc / 1 rue Haute",
                                    "lien Durand Paul -> Durand Anne / 1 rue Haute legal=1",
                                }));
    // Every source address became an address of its own, the destination's kept.
    EXPECT_EQ(Dst().Base()->XiCoordonnees()->NombreArticles(),
              adresses + Src().Base()->XiCoordonnees()->NombreArticles());
}

// A guardian the source wrote with an edge blank or the other apostrophe (names and address kept
// over years by several programs) is the destination's, who keeps his spelling.
TEST_F(FusionEtablissementEleve, UnResponsableEcritAvecUnBlancOuLAutreApostropheEstCeluiDeLaDestination) {
    const struct {
        String NomDest, NomSrc, PrenomsSrc, AdresseSrc;
    } cas[] = {
        {u"Dupont", u"Dupont ", u"Anne", u"1 rue Haute"},
        {u"Dupont", u" Dupont", u" Anne ", u"1 rue Haute "},
        {u"D'Almeida", u"D\u2019Almeida", u"Anne", u"1 rue Haute"},
        {u"D\u2019Almeida", u"D'Almeida ", u"Anne", u"1 rue Haute"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.NomSrc + u"|" + c.PrenomsSrc + u"|" + c.AdresseSrc));
        Nouvelles();
        const uint32_t dest = Responsable(Dst(), c.NomDest, u"Anne", u"1 rue Haute");
        Responsable(Src(), c.NomSrc, c.PrenomsSrc, c.AdresseSrc);
        const uint32_t avant = Dst().Base()->XiResponsable()->NombreArticles();

        EXPECT_EQ(TexteFusionEssai(Fusionner()), "");
        EXPECT_EQ(Dst().Base()->XiResponsable()->NombreArticles(), avant);
        EXPECT_EQ(NomResponsable(Dst(), dest), ToUtf8(c.NomDest + u" Anne / 1 rue Haute"));
    }
}

// An address or establishment comes in even when a list it names did not (no town merger is
// registered here): the reference is dropped, the rest kept.
TEST_F(FusionEtablissementEleve, UneAdresseArriveSansLaVilleQuiNEstPasVenue) {
    TypeVille ville{0, u"Lyon", 0, u"69123"};
    const uint32_t lyon = Src().Base()->XiVille()->CreerArticle(ville);
    const uint32_t mere = Responsable(Src(), u"Durand", u"Anne", u"1 rue Haute");
    auto r = B::Lire<TypeResponsable>(Src().Base()->XiResponsable(), mere);
    auto c = B::Lire<TypeCoordonnees>(Src().Base()->XiCoordonnees(), r.NumeroCoordonnees);
    c.NumeroVille = lyon;
    c.CodePostal = u"69001";
    Src().Base()->XiCoordonnees()->ModifierArticle(r.NumeroCoordonnees, c);

    EXPECT_EQ(TexteFusionEssai(Fusionner()), "");
    TXiResponsable* responsables = Dst().Base()->XiResponsable();
    const std::vector<uint32_t> trouves =
        responsables->NumerosResponsablesParNomEtPrenoms(u"Durand", u"Anne", false);
    ASSERT_EQ(trouves.size(), 1u);
    const auto d = B::Lire<TypeCoordonnees>(
        Dst().Base()->XiCoordonnees(), B::Lire<TypeResponsable>(responsables, trouves[0]).NumeroCoordonnees);
    EXPECT_EQ(d.Adresse1, u"1 rue Haute");
    EXPECT_EQ(d.CodePostal, u"69001");
    EXPECT_EQ(d.NumeroVille, 0u);
}

TEST_F(FusionEtablissementEleve, LEnteteprincipalPrendLeContenuDeLaSourceEnConversionSeulement) {
    for (TypeModeFusion mode : {MF_Fusion, MF_Conversion}) {
        SCOPED_TRACE(int(mode));
        Nouvelles();
        TXiEntete* src = Src().Base()->XiEntete();
        const uint32_t principal = PrincipalEntete(src);
        ASSERT_NE(principal, 0u);
        auto e = B::Lire<TypeEnteteCP>(src, principal);
        e.Libelle = u"En-tête du collège";
        e.Texte[0] = u"Collège des Tilleuls";
        src->ModifierArticle(principal, e);
        TXiEntete* dest = Dst().Base()->XiEntete();
        const uint32_t principalDest = PrincipalEntete(dest);
        const auto avant = B::Lire<TypeEnteteCP>(dest, principalDest);

        EXPECT_EQ(TexteFusionEssai(Fusionner(mode)), "");
        EXPECT_EQ(dest->NombreArticles(), 1u);
        const auto apres = B::Lire<TypeEnteteCP>(dest, principalDest);
        EXPECT_EQ(apres.Ident, avant.Ident);
        EXPECT_EQ(apres.Texte[0], mode == MF_Conversion ? e.Texte[0] : avant.Texte[0]);
        EXPECT_EQ(apres.Libelle, mode == MF_Conversion ? e.Libelle : avant.Libelle);
    }
}

// Every table of these mergers into an empty base: the same rows, each reference on the
// destination's rows; merged again, nothing more.
TEST_F(FusionEtablissementEleve, AllerRetourDansUneBaseVidePuisRienDePlus) {
    RNEPrincipal(Src(), u"0750001A");
    RNEPrincipal(Dst(), u"0750001A");
    const uint32_t annexe = Secondaire(Src(), u"0750002B");
    Etablissement(Src(), u"Ancienne école", u"0750009Z");
    // Destination rows first, so that no source number is its destination number.
    Eleve(Dst(), u"Autre", u"Zoé", Naissance);
    Responsable(Dst(), u"Autre", u"Yves", u"9 rue Loin");
    Matiere(Dst(), u"Autre");
    const uint32_t paul = Eleve(Src(), u"Durand", u"Paul", Naissance, u"111111111AA");
    const uint32_t lea = Eleve(Src(), u"Martin", u"Léa", EncodeDate(2009, 3, 4));
    const uint32_t anne = Responsable(Src(), u"Durand", u"Anne", u"1 rue Haute");
    const uint32_t marc = Responsable(Src(), u"Martin", u"Marc", u"2 rue Basse");
    Lien(Src(), paul, anne, 1);
    Lien(Src(), lea, marc, 1);
    Lien(Src(), lea, anne, 0);
    const uint32_t maths = Matiere(Src(), u"Maths"), anglais = Matiere(Src(), u"Anglais");
    Choix(Src(), paul, maths, 1);
    Choix(Src(), paul, anglais, 2);
    Choix(Src(), lea, anglais, 1);
    ModifierEleve(Src(), lea, [&](TypeEleve& e) { e.NumeroDefautEtablissementBase = annexe; });
    std::set<std::string> attendu = Personnes(Src());
    attendu.merge(Personnes(Dst()));

    EXPECT_EQ(TexteFusionEssai(Fusionner()), "");
    EXPECT_EQ(Personnes(Dst()), attendu);
    EXPECT_EQ(Etablissements(Dst()), (std::set<std::string>{"P:0750001A", "S:0750002B"}));
    EXPECT_NE(Dst().Base()->XiEtablissement()->ChercherParRNE(u"0750009Z"), 0u);
    const auto compter = [&] {
        TBaseXiBrv* b = Dst().Base();
        return std::vector<uint32_t>{b->XiEtablissementBase()->NombreArticles(),
                                     b->XiEtablissement()->NombreArticles(),
                                     b->XiEntete()->NombreArticles(),
                                     b->XiEleve()->NombreArticles(),
                                     b->XiResponsable()->NombreArticles(),
                                     b->XiRelationEleveResponsable()->NombreArticles(),
                                     b->XiRelationMatiereEleve()->NombreArticles()};
    };
    const std::vector<uint32_t> apres = compter();

    EXPECT_EQ(TexteFusionEssai(Fusionner()), "");
    EXPECT_EQ(compter(), apres) << "merged again: nothing added";
    EXPECT_EQ(Personnes(Dst()), attendu);
}

} // namespace essai_fusion_etablissement_eleve
