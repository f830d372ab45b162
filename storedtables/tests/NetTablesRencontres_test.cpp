// The stored parents' meeting sessions, meetings and council unavailabilities: the layouts chosen
// by product and version, today's bytes, a round trip through a real file by ident, the older
// layouts with their defaults and the subjects of older meetings gathered for their links, broken
// sections.

#include "data/persistence/DictionnaireConvertisseurs.h"
#include "data/persistence/ExceptionNet.h"
#include "storedtables/tests/BasesRencontresEssai.h"
#include "storedtables/tests/EnregistrementsStockesEssai.h"
#include "tables/meetings/TableBrv_RelationRencontreMatiere.h"
#include "tables/timetable/TableBrv_Matiere.h"

#include <gtest/gtest.h>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;

template <class T>
T LigneRencontres(TXiClientServeur<T>& ATable, uint32_t AIdent) {
    const uint32_t numero = ATable.NumeroDeIdent(AIdent);
    if (numero == 0) throw Exception(u"Ident absent");
    return ATable.GetArticleExistant(numero)->Contenu();
}

TEST(NetTablesRencontres, FactoriesPickTheLayoutOfTheBaseRead) {
    struct Cas {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const char* Session;
        const char* Rencontre;
        const char* Indisponibilite;
    };
    const Cas cas[] = {
        {PVQ_TLX, {19, 9, 0, 0}, "TNetSessionRencontreTlxAvantBrivel", "TNetRencontreTlxAvantBrivel",
         "TNetIndisponibiliteConseil"},
        {PVQ_TLX, {20, 0, 0, 0}, "TNetSessionRencontreTlxAvant2200", "TNetRencontreTlxAvant2200",
         "TNetIndisponibiliteConseil"},
        {PVQ_BRIVEL, {19, 0, 0, 0}, "-", "-", "-"},
        {PVQ_BRIVEL, {21, 9, 0, 0}, "TNetSessionRencontreTlxAvant2200", "TNetRencontreTlxAvant2200",
         "TNetIndisponibiliteConseil"},
        {PVQ_BRIVEL, {22, 0, 0, 0}, "TNetSessionRencontre", "TNetRencontre", "TNetIndisponibiliteConseil"},
        {PVQ_VARENTA, {19, 0, 0, 0}, "-", "-", "-"},
        {PVQ_VARENTA, {21, 0, 0, 0}, "TNetSessionRencontreTlxAvant2200", "TNetRencontreTlxAvant2200",
         "TNetIndisponibiliteConseil"},
        {PVQ_VARENTA, {22, 0, 0, 0}, "TNetSessionRencontre", "TNetRencontre", "TNetIndisponibiliteConseil"},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(ToUtf8(k.Version.EnChaine(u".")) + " " + std::to_string(k.Produit));
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        auto classe = [&](const char16_t* ATable) {
            TNetXi* net = c.Net->GetNetTableParNom(ATable);
            return net ? ToUtf8(net->ClassName()) : std::string("-");
        };
        EXPECT_EQ(classe(u"SESSIONRENCONTRE"), k.Session);
        EXPECT_EQ(classe(u"RENCONTRE"), k.Rencontre);
        EXPECT_EQ(classe(u"INDISPONIBILITECONSEIL"), k.Indisponibilite);
        // Only the meetings of this product before 20 carry a subject to move into a link.
        TDictionnaireConvertisseurs* dictionnaire = c.Net->DictionnaireConvertisseurs();
        const bool convertisseur =
            dictionnaire && dictionnaire->Get(TConvertisseurRencontreMatiereTlxAvantBrivel::Nom) != nullptr;
        EXPECT_EQ(convertisseur, k.Produit == PVQ_TLX && k.Version < TypeVersion({20}));
    }
}

TEST(NetTablesRencontres, CurrentRecordsHaveTheirExactBytes) {
    const TypeNetIndisponibiliteConseil indisponibilite{3, 4, 12, 15};
    EXPECT_EQ(stockes_essai::OctetsEnregistrement(indisponibilite),
              TBytes(Octets().U32(3).U32(4).U32(12).U32(15)));
    const TypeNetSessionRencontre session{5,  u"R1", TDateTime(46020.5), 1020, 150, 6, 10, 2, 3, true, false,
                                          GCMR_NMatieresNRencontres, GCCR_Toutes};
    EXPECT_EQ(stockes_essai::OctetsEnregistrement(session),
              TBytes(Octets()
                         .U32(5)
                         .Chaine("R1")
                         .F64(46020.5)
                         .U32(1020)
                         .U32(150)
                         .U32(6)
                         .U32(10)
                         .U32(2)
                         .U32(3)
                         .U8(1)
                         .U8(0)
                         .U8(3)
                         .U8(2)));
    const TypeNetRencontre rencontre{7, 5, 8, 9, 0, 1030, 10, APoser, 1040, -3, PasRencontre, Indispensable,
                                     true, false};
    EXPECT_EQ(stockes_essai::OctetsEnregistrement(rencontre),
              TBytes(Octets()
                         .U32(7)
                         .U32(5)
                         .U32(8)
                         .U32(9)
                         .U32(0)
                         .U32(1030)
                         .U32(10)
                         .U8(3)
                         .U32(1040)
                         .I32(-3)
                         .U8(3)
                         .U8(2)
                         .U8(1)
                         .U8(0)));
}

// Every field read back by ident; the pupils' numbers and idents no longer agree. Written again,
// the sections keep their bytes, and a meeting is written without a room.
TEST(NetTablesRencontres, SessionsMeetingsAndUnavailabilitiesRoundTripThroughAFile) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("rencontres.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    TBaseXiBrvEssai& A = *a.BaseXi;
    const uint32_t parti = conseils_essai::Eleve(A, u"Parti");
    rencontres_essai::RemplirRencontresEssai(A);
    A.XiEleve()->Supprimer(parti);
    const std::vector<uint32_t> rencontres = [&] {
        std::vector<uint32_t> r;
        for (uint32_t n : *A.XiRencontre()) r.push_back(n);
        return r;
    }();
    ASSERT_EQ(rencontres.size(), 2u);
    a.Enregistrer();
    const TBytes premier = LireFichierCatalogueEssai(nom);
    const String copie = dossier.Nom("copie.tlx");
    EcrireFichierCatalogueEssai(copie, premier);

    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(copie).get()), u"nil");
    TBaseXiBrvEssai& B = *b.BaseXi;
    auto dansB = [](TXiClientServeur_* ATableA, TXiClientServeur_* ATableB, uint32_t ANumero) {
        return ATableB->NumeroDeIdent(ATableA->IdentDeNumero(ANumero));
    };
    for (uint32_t numero : rencontres) {
        const TypeRencontre avant = A.XiRencontre()->GetArticleExistant(numero)->Contenu();
        const TypeRencontre r = LigneRencontres(*B.XiRencontre(), avant.Ident);
        EXPECT_EQ(r.NumeroSessionRencontre,
                  dansB(A.XiSessionRencontre(), B.XiSessionRencontre(), avant.NumeroSessionRencontre));
        EXPECT_NE(r.NumeroSessionRencontre, 0u);
        EXPECT_EQ(r.NumeroEleve, dansB(A.XiEleve(), B.XiEleve(), avant.NumeroEleve));
        EXPECT_NE(r.NumeroEleve, avant.NumeroEleve);
        EXPECT_EQ(r.NumeroProfesseur, dansB(A.XiProfesseur(), B.XiProfesseur(), avant.NumeroProfesseur));
        EXPECT_NE(r.NumeroProfesseur, 0u);
        EXPECT_EQ(r.Place, 1030u);
        EXPECT_EQ(r.Duree, 10u);
        EXPECT_EQ(r.Etat, Pose);
        EXPECT_EQ(r.MeilleurePlace, 1040u);
        EXPECT_EQ(r.NonUrgence, -3);
        EXPECT_EQ(r.VoeuEleve, avant.VoeuEleve);
        EXPECT_EQ(r.VoeuProfesseur, Indispensable);
        EXPECT_TRUE(r.EstIndispensable);
        EXPECT_TRUE(r.CreationManuelle);

        auto& net = CoucheDe<TNetRencontre>(*b.Net->GetNetTableParNom(u"RENCONTRE"));
        TypeNetRencontre stocke;
        ComPtr<IResultat> erreur;
        net.ArticleVersStocke(r, stocke, 1, B.XiRencontre()->NumeroDeIdent(avant.Ident), erreur);
        EXPECT_EQ(erreur, nullptr);
        EXPECT_EQ(stocke.IdentSalle, 0u);
    }
    const TypeSessionRencontre s = B.XiSessionRencontre()->GetArticleExistant(
        B.XiRencontre()->GetArticleExistant(B.XiRencontre()->NumeroDeIdent(
            A.XiRencontre()->IdentDeNumero(rencontres[0])))->Contenu().NumeroSessionRencontre)->Contenu();
    EXPECT_EQ(s.Libelle, u"Rencontres parents 1");
    EXPECT_EQ(double(s.Jour), 46020.0);
    EXPECT_EQ(s.DebutSession, 1020u);
    EXPECT_EQ(s.Duree, 150u);
    EXPECT_EQ(s.NumeroPeriodeCalendrier, B.XiPeriodeCalendrier()->NumeroPeriodeAnneeComplete());
    EXPECT_NE(s.NumeroPeriodeCalendrier, 0u);
    EXPECT_EQ(s.DureeRencontreParDefaut, 10u);
    EXPECT_EQ(s.DureeInterRencontresProfesseurs, 2u);
    EXPECT_EQ(s.DureeInterRencontresResponsables, 3u);
    EXPECT_TRUE(s.DoublerDureeRencontreParDefaut);
    EXPECT_FALSE(s.AvecCoursExceptionnels);
    EXPECT_EQ(s.ChoixMatiereRencontre, GCMR_PreferentielleProf);
    EXPECT_EQ(s.ChoixClasseRencontre, GCCR_Toutes);
    uint32_t vues = 0;
    for (uint32_t numero : *A.XiIndisponibiliteConseil()) {
        const TypeIndisponibiliteConseil avant = A.XiIndisponibiliteConseil()->GetArticleExistant(numero)->Contenu();
        const TypeIndisponibiliteConseil i = LigneRencontres(*B.XiIndisponibiliteConseil(), avant.Ident);
        EXPECT_EQ(i.NumeroConseil, dansB(A.XiConseilDeClasse(), B.XiConseilDeClasse(), avant.NumeroConseil));
        EXPECT_NE(i.NumeroConseil, 0u);
        EXPECT_EQ(i.PlaceDebut, 12u);
        EXPECT_EQ(i.PlaceFin, 15u);
        ++vues;
    }
    EXPECT_EQ(vues, 1u);

    uint32_t disponibilites = 0;
    for (uint32_t numero : *A.XiDisponibiliteRencontre()) {
        const TypeDisponibiliteRencontre avant = A.XiDisponibiliteRencontre()->GetArticleExistant(numero)->Contenu();
        const TypeDisponibiliteRencontre d = LigneRencontres(*B.XiDisponibiliteRencontre(), avant.Ident);
        EXPECT_EQ(d.GenreElement, GR_Professeur);
        EXPECT_EQ(d.NumeroElement, dansB(A.XiProfesseur(), B.XiProfesseur(), avant.NumeroElement));
        EXPECT_NE(d.NumeroElement, 0u);
        EXPECT_EQ(d.NumeroSessionRencontre,
                  dansB(A.XiSessionRencontre(), B.XiSessionRencontre(), avant.NumeroSessionRencontre));
        for (uint32_t place : {0u, 1030u, 1439u}) EXPECT_TRUE(EstIndisponible(d.Indisponibilites, place));
        EXPECT_FALSE(EstIndisponible(d.Indisponibilites, 1));
        ++disponibilites;
    }
    EXPECT_EQ(disponibilites, 1u);

    b.Enregistrer();
    const TSqueletteEssai avant(premier), apres(LireFichierCatalogueEssai(copie));
    for (const char16_t* table :
         {u"SESSIONRENCONTRE", u"RENCONTRE", u"INDISPONIBILITECONSEIL", u"DISPONIBILITERENCONTRE"}) {
        SCOPED_TRACE(ToUtf8(table));
        EXPECT_FALSE(avant.Element(table).empty());
        EXPECT_EQ(apres.Element(table), avant.Element(table));
    }
}

// A couple read as a base of that product and version, holding the whole-year period, a pupil, a
// teacher and a subject, all of ident 1.
struct TBaseRencontresAncienne {
    TCoupleBrvEssai C;
    uint32_t Periode = 0, Eleve = 0, Professeur = 0, Matiere = 0;
    TBaseRencontresAncienne(TypeProduitVeltrane AProduit, const TypeVersion& AVersion) {
        // The predefined rows a pupil refers to.
        C.Net->InitialiserBaseVide({}, false);
        VersionEssai(C, AProduit, AVersion);
        TBaseXiBrvEssai& B = *C.BaseXi;
        Periode = B.XiPeriodeCalendrier()->NumeroPeriodeAnneeComplete();
        if (Periode == 0) Periode = B.XiPeriodeCalendrier()->CreerPeriodeAnneeComplete();
        Eleve = conseils_essai::Eleve(B, u"Peeters");
        Professeur = rencontres_essai::Professeur(B, u"Pascal");
        TypeMatiere matiere;
        B.XiMatiere()->RemplirArticleDefaut(matiere);
        matiere.Code = u"FRA";
        Matiere = B.XiMatiere()->CreerArticle(matiere);
    }
    uint32_t Ident(TXiClientServeur_* ATable, uint32_t ANumero) const { return ATable->IdentDeNumero(ANumero); }
};

// Sessions of older layouts take the defaults of what they did not store, whatever the base held.
TEST(NetTablesRencontres, OlderSessionsTakeTheDefaultsOfWhatTheyLack) {
    struct Cas {
        const char* Nom;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        TypeGenreChoixMatiereRencontre ChoixMatiere;
    };
    const Cas cas[] = {
        {"this product at 19", PVQ_TLX, {19, 0, 0, 0}, GCMR_LaPlusEnseignee},
        {"marks product at 21", PVQ_VARENTA, {21, 0, 0, 0}, GCMR_Toutes},
        {"this product at 21", PVQ_BRIVEL, {21, 0, 0, 0}, GCMR_Toutes},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        TBaseRencontresAncienne base(k.Produit, k.Version);
        Octets o;
        o.U32(9);
        const uint32_t periode = base.Ident(base.C.BaseXi->XiPeriodeCalendrier(), base.Periode);
        if (k.Produit == PVQ_TLX)
            ChaineCourte(o, 25, "Rencontres");
        else
            o.Chaine("Rencontres");
        o.F64(46020.0).U32(1020).U32(120).U32(periode).U32(5).U32(1).U32(2).U8(1);
        if (k.Produit != PVQ_TLX) o.U8(1);
        EXPECT_EQ(Arbre(LireSection(base.C, u"SESSIONRENCONTRE", Section({o}, true)).get()), u"nil");
        const TypeSessionRencontre s = LigneRencontres(*base.C.BaseXi->XiSessionRencontre(), 9);
        EXPECT_EQ(s.Libelle, u"Rencontres");
        EXPECT_EQ(s.NumeroPeriodeCalendrier, base.Periode);
        EXPECT_EQ(s.DureeInterRencontresResponsables, 2u);
        EXPECT_TRUE(s.DoublerDureeRencontreParDefaut);
        EXPECT_TRUE(s.AvecCoursExceptionnels);
        EXPECT_EQ(s.ChoixMatiereRencontre, k.ChoixMatiere);
        EXPECT_EQ(s.ChoixClasseRencontre, GCCR_SelonContexte);
    }
}

// Meetings of this product before 20 hand their known subject to the link converter (the user's
// subject only when the user changed it); an unknown subject is dropped silently; the class and
// room are never read. Meetings before 22 carry no subject.
TEST(NetTablesRencontres, OlderMeetingsAndTheirSubjects) {
    struct Cas {
        const char* Nom;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
    };
    const Cas cas[] = {{"this product at 19", PVQ_TLX, {19, 1, 0, 0}},
                       {"marks product at 21", PVQ_VARENTA, {21, 0, 0, 0}},
                       {"this product at 21", PVQ_BRIVEL, {21, 0, 0, 0}}};
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        TBaseRencontresAncienne base(k.Produit, k.Version);
        TBaseXiBrvEssai& B = *base.C.BaseXi;
        TypeSessionRencontre session;
        B.XiSessionRencontre()->InitialiserArticle(&session);
        session.Libelle = u"R";
        const uint32_t identSession = base.Ident(B.XiSessionRencontre(), B.XiSessionRencontre()->CreerArticle(session));
        const uint32_t eleve = base.Ident(B.XiEleve(), base.Eleve);
        const uint32_t professeur = base.Ident(B.XiProfesseur(), base.Professeur);
        const uint32_t matiere = base.Ident(B.XiMatiere(), base.Matiere);
        const bool avecMatiere = k.Produit == PVQ_TLX;
        auto rencontre = [&](uint32_t AIdent, uint32_t AMatiere, bool AModifiee) {
            Octets o;
            o.U32(AIdent).U32(identSession).U32(eleve).U32(777).U32(professeur).U32(888);
            if (avecMatiere) o.U32(AMatiere);
            o.U32(1030).U32(5).U8(2).U32(1035).I32(-1).U8(1).U8(2).U8(1).U8(0);
            if (avecMatiere) o.U8(AModifiee ? 1 : 0);
            return TBytes(o);
        };
        const TBytes section = Section({rencontre(11, matiere, true), rencontre(12, matiere, false),
                                        rencontre(13, matiere + 500, true)},
                                       true);
        EXPECT_EQ(Arbre(LireSection(base.C, u"RENCONTRE", section).get()), u"nil");
        for (uint32_t ident : {11u, 12u, 13u}) {
            const TypeRencontre r = LigneRencontres(*B.XiRencontre(), ident);
            EXPECT_EQ(r.NumeroSessionRencontre, B.XiSessionRencontre()->NumeroDeIdent(identSession));
            EXPECT_EQ(r.NumeroEleve, base.Eleve);
            EXPECT_EQ(r.NumeroProfesseur, base.Professeur);
            EXPECT_EQ(r.Place, 1030u);
            EXPECT_EQ(r.Etat, Pose);
            EXPECT_EQ(r.MeilleurePlace, 1035u);
            EXPECT_EQ(r.NonUrgence, -1);
            EXPECT_EQ(r.VoeuEleve, Souhaite);
            EXPECT_EQ(r.VoeuProfesseur, Indispensable);
            EXPECT_TRUE(r.EstIndispensable);
            EXPECT_FALSE(r.CreationManuelle);
        }
        TDictionnaireConvertisseurs* dictionnaire = base.C.Net->DictionnaireConvertisseurs();
        auto* convertisseur = dynamic_cast<TConvertisseurRencontreMatiereTlxAvantBrivel*>(
            dictionnaire ? dictionnaire->Get(TConvertisseurRencontreMatiereTlxAvantBrivel::Nom) : nullptr);
        if (!avecMatiere) {
            EXPECT_EQ(convertisseur, nullptr);
            continue;
        }
        ASSERT_NE(convertisseur, nullptr);
        const auto liens = convertisseur->LiensDesRencontres();
        ASSERT_EQ(liens.size(), 2u);
        EXPECT_EQ(liens[0].first, B.XiRencontre()->NumeroDeIdent(11));
        EXPECT_EQ(liens[0].second.NumeroMatiere, base.Matiere);
        EXPECT_EQ(liens[0].second.NumeroMatiereUtilisateur, base.Matiere);
        EXPECT_EQ(liens[1].first, B.XiRencontre()->NumeroDeIdent(12));
        EXPECT_EQ(liens[1].second.NumeroMatiere, base.Matiere);
        EXPECT_EQ(liens[1].second.NumeroMatiereUtilisateur, 0u);
        // A link whose meeting left the table is skipped.
        B.XiRencontre()->Supprimer(B.XiRencontre()->NumeroDeIdent(11));
        EXPECT_EQ(convertisseur->LiensDesRencontres().size(), 1u);
        // Once the base is read, the remaining meeting gets its link row.
        ComPtr<IResultat> resultat;
        convertisseur->TraiterPostLecture(resultat);
        EXPECT_EQ(resultat, nullptr);
        ASSERT_EQ(B.XiRelationRencontreMatiere()->NombreArticles(), 1u);
        const TypeRelationRencontreMatiere lien =
            B.XiRelationRencontreMatiere()->GetArticleExistant(*B.XiRelationRencontreMatiere()->begin())->Contenu();
        EXPECT_EQ(lien.NumeroRencontre, B.XiRencontre()->NumeroDeIdent(12));
        EXPECT_EQ(lien.NumeroMatiere, base.Matiere);
        EXPECT_EQ(lien.NumeroMatiereUtilisateur, 0u);
    }
}

// References that point nowhere are reported and left empty; the rows are kept.
TEST(NetTablesRencontres, MissingReferencesAreReportedAndLeftEmpty) {
    TBaseRencontresAncienne base(PVQ_BRIVEL, {22, 0, 0, 0});
    Octets session;
    session.U32(4).Chaine("Sans periode").F64(46020.0).U32(1020).U32(120).U32(9999);
    session.U32(5).U32(1).U32(2).U8(0).U8(0).U8(0).U8(0);
    EXPECT_NE(LireSection(base.C, u"SESSIONRENCONTRE", Section({session}, true)), nullptr);
    EXPECT_EQ(LigneRencontres(*base.C.BaseXi->XiSessionRencontre(), 4).NumeroPeriodeCalendrier, 0u);
    Octets indisponibilite;
    indisponibilite.U32(6).U32(9999).U32(1).U32(2);
    EXPECT_NE(LireSection(base.C, u"INDISPONIBILITECONSEIL", Section({indisponibilite}, true)), nullptr);
    const TypeIndisponibiliteConseil i = LigneRencontres(*base.C.BaseXi->XiIndisponibiliteConseil(), 6);
    EXPECT_EQ(i.NumeroConseil, 0u);
    EXPECT_EQ(i.PlaceFin, 2u);
}

// An element of no kind, or of a kind beyond the enumeration, is read with no element and one
// error; the row is kept.
TEST(NetTablesRencontres, AvailabilitiesOfNoKnownKindNameNothing) {
    for (uint8_t genre : {uint8_t(0), uint8_t(5)}) {
        SCOPED_TRACE(int(genre));
        TBaseRencontresAncienne base(PVQ_BRIVEL, {22, 0, 0, 0});
        TypeSessionRencontre session;
        base.C.BaseXi->XiSessionRencontre()->InitialiserArticle(&session);
        session.Libelle = u"R";
        const uint32_t identSession = base.Ident(base.C.BaseXi->XiSessionRencontre(),
                                                 base.C.BaseXi->XiSessionRencontre()->CreerArticle(session));
        Octets o;
        o.U32(8).U32(identSession).U32(1).U8(genre).U32(0x5).Zeros(44 * 4);
        const String arbre = Arbre(LireSection(base.C, u"DISPONIBILITERENCONTRE", Section({o}, true)).get());
        EXPECT_NE(arbre.find(u"ElementDuGenreRencontre référencé inexistante"), String::npos);
        const TypeDisponibiliteRencontre d = LigneRencontres(*base.C.BaseXi->XiDisponibiliteRencontre(), 8);
        EXPECT_EQ(d.NumeroElement, 0u);
        EXPECT_TRUE(EstIndisponible(d.Indisponibilites, 2));
        EXPECT_EQ(d.NumeroSessionRencontre, base.C.BaseXi->XiSessionRencontre()->NumeroDeIdent(identSession));
    }
}

TEST(NetTablesRencontres, BrokenSectionsFailTheRead) {
    Octets session;
    session.U32(4).Chaine("S").F64(46020.0).U32(1020).U32(120).U32(1).U32(5).U32(1).U32(2).U8(0).U8(0).U8(0).U8(0);
    Octets sessionLongue;
    sessionLongue.U32(4).I32(0x7FFFFFF0).Texte("S");
    Octets ancienne;
    ancienne.U32(4);
    ChaineCourte(ancienne, 25, "S").F64(46020.0);
    Octets rencontre;
    rencontre.U32(7).U32(1).U32(1).U32(1).U32(0).U32(1030).U32(5).U8(2).U32(1030).I32(0).U8(0).U8(0).U8(0).U8(0);
    Octets rencontre19;
    rencontre19.U32(7).U32(1).U32(1).U32(1).U32(1).U32(0).U32(1).U32(1030).U32(5).U8(2);
    const TBytes indisponibilite = Octets().U32(6).U32(1).U32(1).U32(2);
    const TBytes disponibilite = Octets().U32(6).U32(1).U32(1).U8(2).Zeros(45 * 4);
    auto coupe = [](const TBytes& AOctets) { return TBytes(AOctets.begin(), AOctets.end() - 1); };
    struct Rupture {
        const char* Nom;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const char16_t* Table;
        TBytes Contenu;
    };
    const Rupture ruptures[] = {
        {"session cut short", PVQ_BRIVEL, {22, 0, 0, 0}, u"SESSIONRENCONTRE", Section({coupe(session)}, true)},
        {"label beyond the bytes", PVQ_BRIVEL, {22, 0, 0, 0}, u"SESSIONRENCONTRE", Section({sessionLongue}, true)},
        {"negative session count", PVQ_BRIVEL, {22, 0, 0, 0}, u"SESSIONRENCONTRE",
         stockes_essai::SectionCompteEssai(-2, {session})},
        {"sessions counted beyond", PVQ_BRIVEL, {22, 0, 0, 0}, u"SESSIONRENCONTRE",
         Section({session}, true, 0x7FFFFFFF)},
        {"older session cut short", PVQ_TLX, {19, 0, 0, 0}, u"SESSIONRENCONTRE", Section({ancienne}, true)},
        {"meeting cut short", PVQ_BRIVEL, {22, 0, 0, 0}, u"RENCONTRE", Section({coupe(rencontre)}, true)},
        {"negative meeting count", PVQ_BRIVEL, {22, 0, 0, 0}, u"RENCONTRE",
         stockes_essai::SectionCompteEssai(-1, {rencontre})},
        {"meetings counted beyond", PVQ_VARENTA, {21, 0, 0, 0}, u"RENCONTRE", Section({}, true, 0x7FFFFFFF)},
        {"older meeting cut short", PVQ_TLX, {19, 0, 0, 0}, u"RENCONTRE", Section({rencontre19}, true)},
        {"availability cut short", PVQ_BRIVEL, {22, 0, 0, 0}, u"DISPONIBILITERENCONTRE",
         Section({coupe(disponibilite)}, true)},
        {"availabilities counted beyond", PVQ_BRIVEL, {22, 0, 0, 0}, u"DISPONIBILITERENCONTRE",
         Section({disponibilite}, true, 0x7FFFFFFF)},
        {"negative availability count", PVQ_BRIVEL, {22, 0, 0, 0}, u"DISPONIBILITERENCONTRE",
         stockes_essai::SectionCompteEssai(-1, {disponibilite})},
        {"unavailability cut short", PVQ_BRIVEL, {22, 0, 0, 0}, u"INDISPONIBILITECONSEIL",
         Section({coupe(indisponibilite)}, true)},
        {"negative unavailability count", PVQ_BRIVEL, {22, 0, 0, 0}, u"INDISPONIBILITECONSEIL",
         stockes_essai::SectionCompteEssai(-5, {indisponibilite})},
        {"unavailabilities counted beyond", PVQ_BRIVEL, {22, 0, 0, 0}, u"INDISPONIBILITECONSEIL",
         Section({indisponibilite}, true, 0x7FFFFFFF)},
    };
    for (const Rupture& k : ruptures) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        EXPECT_THROW(LireSection(c, k.Table, k.Contenu), EExceptionNet);
    }
}

// The older bases of the fuzz seeds: each section is read by the layout its product and version
// choose and makes its row (the people they name are missing, so the reads report them).
TEST(NetTablesRencontres, OlderBasesOfTheSeedsAreReadByTheirLayouts) {
    for (const anciennes_essai::TypeBaseAncienne& base : anciennes_essai::BasesRencontresAnciennes()) {
        SCOPED_TRACE(base.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, base.Produit,
                     TypeVersion({uint8_t(base.Version[0]), uint8_t(base.Version[1]), uint8_t(base.Version[2]),
                                  uint8_t(base.Version[3])}));
        for (const anciennes_essai::TypeSectionAncienne& s : base.Sections) {
            SCOPED_TRACE(s.Nom);
            const String nom = FromUtf8(s.Nom);
            TNetXi* net = c.Net->GetNetTableParNom(nom);
            ASSERT_NE(net, nullptr);
            EXPECT_EQ(ToUtf8(net->ClassName()), s.Classe);
            LireSection(c, nom, s.Contenu);
            EXPECT_EQ(net->Table()->NombreArticles(), 1u);
        }
    }
}

} // namespace
