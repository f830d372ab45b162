// The stored class councils, their summonses, the participants' unavailabilities and the courses
// in the way of a session: the layouts chosen by product and version, their bytes, a round trip
// through a real file by ident (the person in the table of its kind), the course of a council
// created live put back in the domain, the old participant kinds and their translations, the old
// hindrance as a priority, broken sections.

#include "data/persistence/DictionnaireConvertisseurs.h"
#include "data/persistence/ExceptionNet.h"
#include "data/persistence/SerialiseurParametre.h"
#include "storedtables/tests/BasesConseilsEssai.h"
#include "storedtables/tests/EnregistrementsStockesEssai.h"

#include <gtest/gtest.h>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;

const TClassInfo* ClasseConseils(TCoupleBrvEssai& C, const char16_t* ATable) {
    TNetXi* net = C.Net->GetNetTableParNom(ATable);
    return net ? net->ClassType() : nullptr;
}

template <class T>
T LigneConseils(TXiClientServeur<T>& ATable, uint32_t AIdent) {
    const uint32_t numero = ATable.NumeroDeIdent(AIdent);
    if (numero == 0) throw Exception(u"Ident absent");
    return ATable.GetArticleExistant(numero)->Contenu();
}

// Whether the council sessions have their own stored form in this build (their rows are lost
// across a file otherwise, and the references to them with them).
bool SessionsStockees(TCoupleBrvEssai& C) {
    return C.Net->GetNetTableParNom(u"SESSIONCONSEIL") != nullptr;
}

} // namespace

TEST(NetTablesConseils, FactoriesPickTheLayoutOfTheBaseRead) {
    const struct {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const TClassInfo* Conseil;
        const TClassInfo* Convocation;
        const TClassInfo* Indisponibilite;
    } cas[] = {
        {PVQ_BRIVEL,
         {22, 0, 1, 11},
         &TNetConseilDeClasse::ClassInfo,
         &TNetConvocationConseil::ClassInfo,
         &TNetIndisponibiliteParticipantConseil::ClassInfo},
        {PVQ_BRIVEL, {19, 0, 0, 0}, nullptr, nullptr, nullptr},
        {PVQ_VARENTA, {19, 0, 0, 0}, nullptr, nullptr, nullptr},
        {PVQ_VARENTA,
         {20, 0, 0, 0},
         &TNetConseilDeClasse::ClassInfo,
         &TNetConvocationConseil::ClassInfo,
         &TNetIndisponibiliteParticipantConseil::ClassInfo},
        {PVQ_TLX,
         {15, 0, 0, 0},
         &TNetConseilDeClasse::ClassInfo,
         &TNetConvocationConseilTlxAvantBrivel::ClassInfo,
         &TNetIndisponibiliteParticipantConseilTlxAvantBrivel::ClassInfo},
        {PVQ_TLX,
         {19, 9, 0, 0},
         &TNetConseilDeClasse::ClassInfo,
         &TNetConvocationConseilTlxAvantBrivel::ClassInfo,
         &TNetIndisponibiliteParticipantConseilTlxAvantBrivel::ClassInfo},
        {PVQ_TLX,
         {20, 0, 0, 0},
         &TNetConseilDeClasse::ClassInfo,
         &TNetConvocationConseil::ClassInfo,
         &TNetIndisponibiliteParticipantConseil::ClassInfo},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(ToUtf8(k.Version.EnChaine(u".")) + " product " + std::to_string(int(k.Produit)));
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        EXPECT_EQ(ClasseConseils(c, u"CONSEILDECLASSE"), k.Conseil);
        EXPECT_EQ(ClasseConseils(c, u"CONVOCATIONCONSEIL"), k.Convocation);
        EXPECT_EQ(ClasseConseils(c, u"INDISPONIBILITEPARTICIPANTCONSEIL"), k.Indisponibilite);
    }
}

TEST(NetTablesConseils, CurrentRecordsHaveTheirExactBytes) {
    const TypeNetConseilDeClasse conseil{3, 4, 5, TDateTime(46010.75), 0x00336699};
    EXPECT_EQ(anciennes_essai::RecordAncien(conseil),
              TBytes(Octets().U32(3).U32(4).U32(5).F64(46010.75).I32(0x00336699)));
    const TypeNetConvocationConseil convocation{6, 3, GCC_Responsable, 8, true};
    EXPECT_EQ(anciennes_essai::RecordAncien(convocation), TBytes(Octets().U32(6).U32(3).U8(2).U32(8).U8(1)));
    const TypeNetIndisponibiliteParticipantConseil indisponibilite{9, 4, 10, 12, PC_Personnel, 11};
    EXPECT_EQ(anciennes_essai::RecordAncien(indisponibilite),
              TBytes(Octets().U32(9).U32(4).U32(10).U32(12).U8(3).U32(11)));
}

// Every kind of person, each read back in the table of its kind by ident; a chair is a staff
// member. The pupils' numbers and idents no longer agree.
TEST(NetTablesConseils, CouncilsAndTheirPeopleRoundTripThroughAFileByIdent) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("conseils.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    TBaseXiBrvEssai& A = *a.BaseXi;
    const uint32_t parti = conseils_essai::Eleve(A, u"Parti");
    const uint32_t eleve = conseils_essai::Eleve(A, u"Peeters");
    A.XiEleve()->Supprimer(parti);
    const uint32_t responsable = conseils_essai::Responsable(A, u"Claes");
    const uint32_t president = conseils_essai::Personnel(A, u"Dubois");
    const uint32_t surveillant = conseils_essai::Personnel(A, u"Lambert");
    const uint32_t professeur = A.XiProfesseur()->NumeroProfesseurNonDesigne();
    const uint32_t session = conseils_essai::Session(A, u"Trimestre 1");
    const uint32_t cours = conseils_essai::Cours(A, true, false);
    const uint32_t conseil = conseils_essai::Conseil(A, session, cours);
    const struct {
        TypeGenreConvocationConseil Genre;
        uint32_t Personne;
        bool Obligatoire;
    } convocations[] = {{GCC_President, president, true},
                        {GCC_Eleve, eleve, false},
                        {GCC_Responsable, responsable, true},
                        {GCC_AutrePersonnel, surveillant, false}};
    std::vector<uint32_t> identsConvocations;
    for (const auto& v : convocations) {
        TypeConvocationConseil convocation{0, conseil, v.Genre, v.Personne, v.Obligatoire};
        identsConvocations.push_back(
            A.XiConvocationConseil()->IdentDeNumero(A.XiConvocationConseil()->CreerArticle(convocation)));
    }
    const struct {
        TypeParticipantConseil Genre;
        uint32_t Participant;
    } indisponibilites[] = {{PC_Professeur, professeur},
                            {PC_Eleve, eleve},
                            {PC_Responsable, responsable},
                            {PC_Personnel, surveillant}};
    std::vector<uint32_t> identsIndisponibilites;
    uint32_t place = 0;
    for (const auto& i : indisponibilites) {
        TypeIndisponibiliteParticipantConseil indisponibilite{0,         session, place,
                                                              place + 3, i.Genre, i.Participant};
        place += 10;
        identsIndisponibilites.push_back(A.XiIndisponibiliteParticipantConseil()->IdentDeNumero(
            A.XiIndisponibiliteParticipantConseil()->CreerArticle(indisponibilite)));
    }
    const uint32_t identConseil = A.XiConseilDeClasse()->IdentDeNumero(conseil);
    a.Enregistrer();
    const TBytes premier = LireFichierCatalogueEssai(nom);
    const String copie = dossier.Nom("copie.tlx");
    EcrireFichierCatalogueEssai(copie, premier);

    TCoupleBrvEssai b;
    const ComPtr<IResultat> lecture = b.Lire(copie);
    const bool sessions = SessionsStockees(b);
    if (sessions) {
        EXPECT_EQ(Arbre(lecture.get()), u"nil");
    } else {
        // The only damage: the sessions, lost with their table.
        const String arbre = Arbre(lecture.get());
        auto compte = [&](StringView AMotif) {
            size_t n = 0;
            for (size_t p = arbre.find(AMotif); p != String::npos; p = arbre.find(AMotif, p + 1)) ++n;
            return n;
        };
        EXPECT_EQ(compte(u"Article inexistant"), compte(u"Article inexistant TXiSessionConseil"));
        EXPECT_EQ(compte(u"Article inexistant TXiSessionConseil"), 5u);
    }
    TBaseXiBrvEssai& B = *b.BaseXi;
    // The same row of A's table of that kind in B.
    auto dansB = [&](TXiClientServeur_* ATableA, TXiClientServeur_* ATableB, uint32_t ANumero) {
        return ATableB->NumeroDeIdent(ATableA->IdentDeNumero(ANumero));
    };
    const TypeConseilDeClasse c = LigneConseils(*B.XiConseilDeClasse(), identConseil);
    EXPECT_EQ(c.NumeroCours, dansB(A.XiCours(), B.XiCours(), cours));
    EXPECT_NE(c.NumeroCours, 0u);
    EXPECT_EQ(double(c.ClotureNotes), 46010.75);
    EXPECT_EQ(c.CouleurConseil, 0x00336699);
    if (sessions) {
        EXPECT_EQ(c.NumeroSession, dansB(A.XiSessionConseil(), B.XiSessionConseil(), session));
    }
    const uint32_t conseilB = B.XiConseilDeClasse()->NumeroDeIdent(identConseil);
    for (size_t i = 0; i < std::size(convocations); ++i) {
        SCOPED_TRACE(i);
        const TypeConvocationConseil v = LigneConseils(*B.XiConvocationConseil(), identsConvocations[i]);
        EXPECT_EQ(v.NumeroConseil, conseilB);
        EXPECT_EQ(v.GenreConvoque, convocations[i].Genre);
        EXPECT_EQ(v.EstObligatoire, convocations[i].Obligatoire);
        EXPECT_EQ(v.NumeroConvoque,
                  dansB(A.GetTableConvocationConseil(v.GenreConvoque),
                        B.GetTableConvocationConseil(v.GenreConvoque), convocations[i].Personne));
        EXPECT_NE(v.NumeroConvoque, 0u);
    }
    EXPECT_NE(B.XiEleve()->NumeroDeIdent(A.XiEleve()->IdentDeNumero(eleve)), eleve);
    for (size_t i = 0; i < std::size(indisponibilites); ++i) {
        SCOPED_TRACE(i);
        const TypeIndisponibiliteParticipantConseil d =
            LigneConseils(*B.XiIndisponibiliteParticipantConseil(), identsIndisponibilites[i]);
        EXPECT_EQ(d.PlaceDebut, 10 * i);
        EXPECT_EQ(d.PlaceFin, 10 * i + 3);
        EXPECT_EQ(d.GenreParticipant, indisponibilites[i].Genre);
        EXPECT_EQ(d.NumeroParticipant,
                  dansB(A.GetTableParticipantConseil(d.GenreParticipant),
                        B.GetTableParticipantConseil(d.GenreParticipant), indisponibilites[i].Participant));
        EXPECT_NE(d.NumeroParticipant, 0u);
        if (sessions) {
            EXPECT_EQ(d.NumeroSession, dansB(A.XiSessionConseil(), B.XiSessionConseil(), session));
        }
    }
    // Written again, byte for byte (the sections that name a session once sessions are stored).
    b.Enregistrer();
    const TSqueletteEssai avant(premier), apres(LireFichierCatalogueEssai(copie));
    std::vector<const char16_t*> tables{u"CONVOCATIONCONSEIL"};
    if (sessions) tables.insert(tables.end(), {u"CONSEILDECLASSE", u"INDISPONIBILITEPARTICIPANTCONSEIL"});
    for (const char16_t* table : tables) {
        SCOPED_TRACE(ToUtf8(table));
        EXPECT_FALSE(avant.Element(table).empty());
        EXPECT_EQ(apres.Element(table), avant.Element(table));
    }
}

// A council created live puts its course in the domain and out of the selection, unless it is
// there already; a council read from a file leaves its course as it is.
TEST(NetTablesConseils, ACouncilCreatedLivePutsItsCourseInTheDomain) {
    const struct {
        const char* Nom;
        bool DansDomaine;
        bool EstExtrait;
    } cas[] = {{"out of the domain", false, false},
               {"extracted", true, true},
               {"out of the domain and extracted", false, true},
               {"in the domain", true, false}};
    for (const auto& k : cas) {
        SCOPED_TRACE(k.Nom);
        TDossierBrvEssai dossier;
        TCoupleBrvEssai c;
        c.Creer(dossier.Nom("live.tlx"));
        TBaseXiBrvEssai& C = *c.BaseXi;
        const uint32_t cours = conseils_essai::Cours(C, k.DansDomaine, k.EstExtrait);
        conseils_essai::Conseil(C, conseils_essai::Session(C, u"S1"), cours);
        const TypeCours lu = C.XiCours()->GetArticleExistant(cours)->Contenu();
        EXPECT_TRUE(lu.DansDomaine);
        EXPECT_FALSE(lu.EstExtrait);
    }
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_BRIVEL, {22, 0, 0, 0});
    TBaseXiBrvEssai& C = *c.BaseXi;
    C.CreerArticlesInitiaux(nullptr, false);
    const uint32_t cours = conseils_essai::Cours(C, false, true);
    const uint32_t session = conseils_essai::Session(C, u"S1");
    const ComPtr<IResultat> resultat =
        LireSection(c, u"CONSEILDECLASSE",
                    Section({Octets()
                                 .U32(5)
                                 .U32(C.XiSessionConseil()->IdentDeNumero(session))
                                 .U32(C.XiCours()->IdentDeNumero(cours))
                                 .F64(0)
                                 .I32(0)},
                            true));
    EXPECT_EQ(Arbre(resultat.get()), u"nil");
    EXPECT_EQ(LigneConseils(*C.XiConseilDeClasse(), 5).NumeroCours, cours);
    const TypeCours lu = C.XiCours()->GetArticleExistant(cours)->Contenu();
    EXPECT_FALSE(lu.DansDomaine);
    EXPECT_TRUE(lu.EstExtrait);
}

// This product before 20: pupils and parents are today's pupils and guardians; presidents and
// other participants the staff members their translations made (none without translation); a
// teacher summoned becomes no staff member. The current layout's kinds beyond the enumeration.
TEST(NetTablesConseils, OldParticipantKindsAreTranslated) {
    enum Personne { pAucune, pEleve, pResponsable, pProfesseur, pPresident, pAutre, pInconnu };
    const struct {
        const char* Nom;
        TypeVersion Version;
        bool Traductions;
        uint8_t Genre;
        Personne Stockee;
        TypeGenreConvocationConseil GenreConvocation;
        TypeParticipantConseil GenreParticipant;
        Personne Attendue;
        const char16_t* Erreur; // of the unavailability
    } cas[] = {
        {"pupil", {19, 0, 0, 0}, true, 2, pEleve, GCC_Eleve, PC_Eleve, pEleve, nullptr},
        {"parent",
         {19, 0, 0, 0},
         true,
         3,
         pResponsable,
         GCC_Responsable,
         PC_Responsable,
         pResponsable,
         nullptr},
        {"president",
         {19, 0, 0, 0},
         true,
         1,
         pPresident,
         GCC_AutrePersonnel,
         PC_Personnel,
         pPresident,
         nullptr},
        {"other participant",
         {19, 0, 0, 0},
         true,
         4,
         pAutre,
         GCC_AutrePersonnel,
         PC_Personnel,
         pAutre,
         nullptr},
        {"president unknown to its translation",
         {19, 0, 0, 0},
         true,
         1,
         pInconnu,
         GCC_AutrePersonnel,
         PC_Personnel,
         pAucune,
         u"Participant conseil inexistant"},
        {"president without translation",
         {19, 0, 0, 0},
         false,
         1,
         pPresident,
         GCC_AutrePersonnel,
         PC_Personnel,
         pAucune,
         u"Participant conseil inexistant"},
        {"other participant without translation",
         {15, 0, 0, 0},
         false,
         4,
         pAutre,
         GCC_AutrePersonnel,
         PC_Personnel,
         pAucune,
         u"Participant conseil inexistant"},
        {"unknown old kind",
         {19, 0, 0, 0},
         true,
         9,
         pAutre,
         GCC_AutrePersonnel,
         PC_Personnel,
         pAucune,
         u"Participant conseil inexistant"},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_TLX, k.Version);
        TBaseXiBrvEssai& C = *c.BaseXi;
        C.CreerArticlesInitiaux(nullptr, false);
        const uint32_t session = conseils_essai::Session(C, u"S1");
        const uint32_t conseil = conseils_essai::Conseil(C, session, conseils_essai::Cours(C, true, false));
        const uint32_t numeros[] = {0,
                                    conseils_essai::Eleve(C, u"Peeters"),
                                    conseils_essai::Responsable(C, u"Claes"),
                                    C.XiProfesseur()->NumeroProfesseurNonDesigne(),
                                    conseils_essai::Personnel(C, u"Dubois"),
                                    conseils_essai::Personnel(C, u"Lambert"),
                                    0};
        // The old idents of presidents and other participants: those of other tables.
        const uint32_t identsAnciens[] = {0,
                                          C.XiEleve()->IdentDeNumero(numeros[pEleve]),
                                          C.XiResponsable()->IdentDeNumero(numeros[pResponsable]),
                                          C.XiProfesseur()->IdentDeNumero(numeros[pProfesseur]),
                                          41,
                                          42,
                                          43};
        TDictionnaireConvertisseurs* dictionnaire = c.Net->DictionnaireConvertisseurs();
        ASSERT_NE(dictionnaire, nullptr);
        if (k.Traductions) {
            dictionnaire->AjouterTranslateurCardinal(cTranslationPresidentConseil);
            dictionnaire->AjouterTranslation(cTranslationPresidentConseil, 41, numeros[pPresident]);
            dictionnaire->AjouterTranslateurCardinal(cTranslationAutreParticipantConseil);
            dictionnaire->AjouterTranslation(cTranslationAutreParticipantConseil, 42, numeros[pAutre]);
        }
        const uint32_t ident = identsAnciens[k.Stockee];
        const bool canaris = !(k.Version < TypeVersion{16});
        const String convocations =
            Arbre(LireSection(c, u"CONVOCATIONCONSEIL",
                              Section({Octets()
                                           .U32(7)
                                           .U32(C.XiConseilDeClasse()->IdentDeNumero(conseil))
                                           .U8(k.Genre)
                                           .U32(ident)
                                           .U8(1)},
                                      canaris))
                      .get());
        EXPECT_EQ(convocations, u"nil");
        const TypeConvocationConseil v = LigneConseils(*C.XiConvocationConseil(), 7);
        EXPECT_EQ(v.GenreConvoque, k.GenreConvocation);
        EXPECT_EQ(v.NumeroConvoque, numeros[k.Attendue]);
        EXPECT_EQ(v.NumeroConseil, conseil);
        EXPECT_TRUE(v.EstObligatoire);

        const String erreurs =
            Arbre(LireSection(c, u"INDISPONIBILITEPARTICIPANTCONSEIL",
                              Section({Octets()
                                           .U32(8)
                                           .U32(C.XiSessionConseil()->IdentDeNumero(session))
                                           .U32(4)
                                           .U32(6)
                                           .U8(k.Genre)
                                           .U32(ident)},
                                      canaris))
                      .get());
        if (k.Erreur) {
            EXPECT_NE(erreurs.find(k.Erreur), String::npos) << ToUtf8(erreurs);
            EXPECT_EQ(erreurs.find(u"Article inexistant"), String::npos) << ToUtf8(erreurs);
        } else {
            EXPECT_EQ(erreurs, u"nil");
        }
        const TypeIndisponibiliteParticipantConseil d =
            LigneConseils(*C.XiIndisponibiliteParticipantConseil(), 8);
        EXPECT_EQ(d.GenreParticipant, k.GenreParticipant);
        EXPECT_EQ(d.NumeroParticipant, numeros[k.Attendue]);
        EXPECT_EQ(d.NumeroSession, session);
        EXPECT_EQ(d.PlaceDebut, 4u);
        EXPECT_EQ(d.PlaceFin, 6u);
    }
}

// A teacher of an old summons is no staff member; a teacher of an old unavailability stays one.
TEST(NetTablesConseils, OldTeachersStayTeachersWhereTodayHasThem) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_TLX, {19, 0, 0, 0});
    TBaseXiBrvEssai& C = *c.BaseXi;
    C.CreerArticlesInitiaux(nullptr, false);
    const uint32_t session = conseils_essai::Session(C, u"S1");
    const uint32_t conseil = conseils_essai::Conseil(C, session, conseils_essai::Cours(C, true, false));
    const uint32_t professeur = C.XiProfesseur()->NumeroProfesseurNonDesigne();
    const uint32_t ident = C.XiProfesseur()->IdentDeNumero(professeur);
    TDictionnaireConvertisseurs* dictionnaire = c.Net->DictionnaireConvertisseurs();
    ASSERT_NE(dictionnaire, nullptr);
    // An other participant that happens to bear the teacher's ident.
    dictionnaire->AjouterTranslateurCardinal(cTranslationAutreParticipantConseil);
    dictionnaire->AjouterTranslation(cTranslationAutreParticipantConseil, ident,
                                     conseils_essai::Personnel(C, u"Lambert"));
    LireSection(
        c, u"CONVOCATIONCONSEIL",
        Section({Octets().U32(7).U32(C.XiConseilDeClasse()->IdentDeNumero(conseil)).U8(0).U32(ident).U8(0)},
                true));
    const TypeConvocationConseil v = LigneConseils(*C.XiConvocationConseil(), 7);
    EXPECT_EQ(v.GenreConvoque, GCC_AutrePersonnel);
    EXPECT_EQ(v.NumeroConvoque, 0u);
    EXPECT_EQ(Arbre(LireSection(c, u"INDISPONIBILITEPARTICIPANTCONSEIL",
                                Section({Octets()
                                             .U32(8)
                                             .U32(C.XiSessionConseil()->IdentDeNumero(session))
                                             .U32(1)
                                             .U32(2)
                                             .U8(0)
                                             .U32(ident)},
                                        true))
                        .get()),
              u"nil");
    const TypeIndisponibiliteParticipantConseil d =
        LigneConseils(*C.XiIndisponibiliteParticipantConseil(), 8);
    EXPECT_EQ(d.GenreParticipant, PC_Professeur);
    EXPECT_EQ(d.NumeroParticipant, professeur);
}

// Today's layouts with a kind beyond the enumeration: the person is none; the unavailability
// reports it both ways.
TEST(NetTablesConseils, KindsBeyondTheEnumerationNameNobody) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_BRIVEL, {22, 0, 0, 0});
    TBaseXiBrvEssai& C = *c.BaseXi;
    C.CreerArticlesInitiaux(nullptr, false);
    const uint32_t session = conseils_essai::Session(C, u"S1");
    const uint32_t conseil = conseils_essai::Conseil(C, session, conseils_essai::Cours(C, true, false));
    const uint32_t eleve = conseils_essai::Eleve(C, u"Peeters");
    const uint32_t identEleve = C.XiEleve()->IdentDeNumero(eleve);
    LireSection(
        c, u"CONVOCATIONCONSEIL",
        Section(
            {Octets().U32(7).U32(C.XiConseilDeClasse()->IdentDeNumero(conseil)).U8(4).U32(identEleve).U8(0)},
            true));
    EXPECT_EQ(LigneConseils(*C.XiConvocationConseil(), 7).NumeroConvoque, 0u);
    const String erreurs = Arbre(LireSection(c, u"INDISPONIBILITEPARTICIPANTCONSEIL",
                                             Section({Octets()
                                                          .U32(8)
                                                          .U32(C.XiSessionConseil()->IdentDeNumero(session))
                                                          .U32(1)
                                                          .U32(2)
                                                          .U8(4)
                                                          .U32(identEleve)},
                                                     true))
                                     .get());
    EXPECT_NE(erreurs.find(u"Participant conseil inexistant"), String::npos) << ToUtf8(erreurs);
    TXiIndisponibiliteParticipantConseil& indisponibilites = *C.XiIndisponibiliteParticipantConseil();
    TypeIndisponibiliteParticipantConseil d = LigneConseils(indisponibilites, 8);
    EXPECT_EQ(d.NumeroParticipant, 0u);
    TNetXi* net = c.Net->GetNetTableParNom(u"INDISPONIBILITEPARTICIPANTCONSEIL");
    auto* courant = CoucheDe<TNetIndisponibiliteParticipantConseil>(net);
    ASSERT_NE(courant, nullptr);
    TypeNetIndisponibiliteParticipantConseil stocke{};
    ComPtr<IResultat> ecriture;
    courant->ArticleVersStocke(d, stocke, 1, indisponibilites.NumeroDeIdent(8), ecriture);
    EXPECT_EQ(stocke.IdentParticipant, 0u);
    EXPECT_EQ(uint8_t(stocke.GenreParticipant), 4);
    EXPECT_NE(Arbre(ecriture.get()).find(u"Participant conseil inexistant"), String::npos);
}

// A record cut short, more records announced than the bytes hold, a negative count: the read
// fails without reserving what the count announces.
TEST(NetTablesConseils, BrokenSectionsFailTheRead) {
    const struct {
        const char* Nom;
        TypeVersion Version;
        const char16_t* Table;
        TBytes Article;
    } cas[] = {
        {"council", {22, 0, 0, 0}, u"CONSEILDECLASSE", Octets().U32(1).U32(1).U32(1).F64(0).I32(0)},
        {"summons", {22, 0, 0, 0}, u"CONVOCATIONCONSEIL", Octets().U32(1).U32(1).U8(1).U32(1).U8(0)},
        {"summons before 20",
         {19, 0, 0, 0},
         u"CONVOCATIONCONSEIL",
         Octets().U32(1).U32(1).U8(2).U32(1).U8(0)},
        {"unavailability",
         {22, 0, 0, 0},
         u"INDISPONIBILITEPARTICIPANTCONSEIL",
         Octets().U32(1).U32(1).U32(0).U32(1).U8(0).U32(1)},
        {"unavailability before 20",
         {19, 0, 0, 0},
         u"INDISPONIBILITEPARTICIPANTCONSEIL",
         Octets().U32(1).U32(1).U32(0).U32(1).U8(0).U32(1)},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.Nom);
        auto lire = [&](const TBytes& AContenu) {
            TCoupleBrvEssai c;
            VersionEssai(c, PVQ_TLX, k.Version);
            return LireSection(c, k.Table, AContenu);
        };
        EXPECT_THROW(lire(Section({TBytes(k.Article.begin(), k.Article.end() - 1)}, true)), EExceptionNet);
        EXPECT_THROW(lire(Section({k.Article}, true, 0x7FFFFFFF)), EExceptionNet);
        Octets negatif;
        negatif.U32(100).I32(-1).U32(0x69547241).Bloc(k.Article);
        EXPECT_THROW(lire(negatif), EExceptionNet);
    }
}

// Courses in the way of a council session ---------------------------------------------------------

TEST(NetTablesConseils, HinderingCoursesAreStoredFromTheirFirstVersion) {
    const struct {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const char* Classe; // "-": not stored
    } cas[] = {
        {PVQ_BRIVEL, {19, 9, 0, 0}, "-"},
        {PVQ_BRIVEL, {20, 0, 0, 0}, "TNetCoursGenantSession"},
        {PVQ_VARENTA, {19, 9, 0, 0}, "-"},
        {PVQ_VARENTA, {20, 0, 0, 0}, "TNetCoursGenantSession"},
        {PVQ_TLX, {9, 0, 0, 0}, "TNetCoursGenantSessionTlxAvant1600"},
        {PVQ_TLX, {15, 9, 9, 9}, "TNetCoursGenantSessionTlxAvant1600"},
        {PVQ_TLX, {16, 0, 0, 0}, "TNetCoursGenantSession"},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(ToUtf8(k.Version.EnChaine(u".")) + " product " + std::to_string(int(k.Produit)));
        EXPECT_EQ(ClasseLueEssai(k.Produit, k.Version, u"COURSGENANTSESSION"), k.Classe);
    }
}

TEST(NetTablesConseils, HinderingCoursesHaveTheirExactBytes) {
    using anciennes_essai::RecordAncien;
    EXPECT_EQ(RecordAncien(TypeNetCoursGenantSession{3, 4, 5, pcgAnnule}),
              TBytes(Octets().U32(3).U32(4).U32(5).U8(2)));
    EXPECT_EQ(RecordAncien(TypeNetCoursGenantSessionTlxAvant1600{3, 4, 5, true}),
              TBytes(Octets().U32(3).U32(4).U32(5).U8(1)));

    // One row of a base in its DATA section, its session and course by ident.
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("genants.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    TBaseXiBrvEssai& A = *a.BaseXi;
    const uint32_t session = conseils_essai::Session(A, u"T1");
    const uint32_t cours = conseils_essai::Cours(A, true, false);
    const uint32_t genant = conseils_essai::CoursGenant(A, session, cours, pcgNonObligatoire);
    a.Enregistrer();
    const uint32_t ident = A.XiCoursGenantSession()->IdentDeNumero(genant);
    Octets donnees;
    donnees.U32(ident).I32(1).U32(0x69547241).U32(ident);
    donnees.U32(A.XiSessionConseil()->IdentDeNumero(session)).U32(A.XiCours()->IdentDeNumero(cours)).U8(1);
    EXPECT_EQ(TSqueletteEssai(LireFichierCatalogueEssai(nom)).Element(u"COURSGENANTSESSION"),
              TBytes(Octets()
                         .Chaine("DATA")
                         .Chaine("COURSGENANTSESSION")
                         .Chaine("TNetCoursGenantSession")
                         .I32(int32_t(donnees.B.size()))
                         .Bloc(donnees)));
}

// A course of each priority, the first row deleted so that numbers and idents part: read back
// from a copy on the session and course of the same idents, written again byte for byte.
TEST(NetTablesConseils, HinderingCoursesRoundTripThroughAFileByIdent) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("genants.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    TBaseXiBrvEssai& A = *a.BaseXi;
    conseils_essai::Session(A, u"T1");
    const uint32_t session = conseils_essai::Session(A, u"T2");
    A.XiCoursGenantSession()->Supprimer(
        conseils_essai::CoursGenant(A, session, conseils_essai::Cours(A, true, false), pcgAnnule));
    const TypePrioriteCoursGenant priorites[] = {pcgObligatoire, pcgNonObligatoire, pcgAnnule};
    std::vector<uint32_t> cours, idents;
    for (const TypePrioriteCoursGenant priorite : priorites) {
        cours.push_back(conseils_essai::Cours(A, true, false));
        idents.push_back(A.XiCoursGenantSession()->IdentDeNumero(
            conseils_essai::CoursGenant(A, session, cours.back(), priorite)));
    }
    a.Enregistrer();
    const TBytes premier = LireFichierCatalogueEssai(nom);
    const String copie = dossier.Nom("genants-copie.tlx");
    EcrireFichierCatalogueEssai(copie, premier);

    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(copie).get()), u"nil");
    TBaseXiBrvEssai& B = *b.BaseXi;
    const uint32_t sessionB = B.XiSessionConseil()->NumeroDeIdent(A.XiSessionConseil()->IdentDeNumero(session));
    EXPECT_NE(sessionB, 0u);
    for (size_t i = 0; i < std::size(priorites); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(B.XiCoursGenantSession()->NumeroDeIdent(idents[i]), idents[i]);
        const TypeCoursGenantSession g = LigneConseils(*B.XiCoursGenantSession(), idents[i]);
        EXPECT_EQ(g.NumeroSession, sessionB);
        EXPECT_EQ(g.NumeroCours, B.XiCours()->NumeroDeIdent(A.XiCours()->IdentDeNumero(cours[i])));
        EXPECT_NE(g.NumeroCours, 0u);
        EXPECT_EQ(g.Priorite, priorites[i]);
    }
    b.Enregistrer();
    const TSqueletteEssai avant(premier), apres(LireFichierCatalogueEssai(copie));
    EXPECT_EQ(apres.Element(u"COURSGENANTSESSION"), avant.Element(u"COURSGENANTSESSION"));
    EXPECT_EQ(apres.Element(u"SESSIONCONSEIL"), avant.Element(u"SESSIONCONSEIL"));
}

// This product before 16 stored whether a course hinders the session: a hindering one must be
// avoided, any other may give way. Either layout reports a session or course it cannot find and
// still makes the row.
TEST(NetTablesConseils, OlderHindranceBecomesAPriorityAndMissingRowsAreReported) {
    enum Reference { rPresente, rAucune, rInconnue };
    const struct {
        const char* Nom;
        TypeVersion Version;
        uint8_t Octet; // the hindrance, or the priority
        Reference Session;
        Reference Cours;
        TypePrioriteCoursGenant Priorite;
    } cas[] = {
        {"hindering", {15, 0, 0, 0}, 1, rPresente, rPresente, pcgObligatoire},
        {"not hindering", {15, 0, 0, 0}, 0, rPresente, rPresente, pcgNonObligatoire},
        {"hindering, no session", {15, 0, 0, 0}, 1, rAucune, rPresente, pcgObligatoire},
        {"current, cancelled", {22, 0, 0, 0}, 2, rPresente, rPresente, pcgAnnule},
        {"current, unknown course", {22, 0, 0, 0}, 0, rPresente, rInconnue, pcgObligatoire},
        {"current, unknown session", {22, 0, 0, 0}, 1, rInconnue, rPresente, pcgNonObligatoire},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_TLX, k.Version);
        TBaseXiBrvEssai& C = *c.BaseXi;
        C.CreerArticlesInitiaux(nullptr, false);
        conseils_essai::Session(C, u"S0");
        const uint32_t session = conseils_essai::Session(C, u"S1");
        conseils_essai::Cours(C, true, false);
        const uint32_t cours = conseils_essai::Cours(C, true, false);
        auto ident = [](Reference AReference, uint32_t AIdent) {
            return AReference == rPresente ? AIdent : AReference == rAucune ? 0u : 999u;
        };
        const bool canaris = !(k.Version < TypeVersion{16});
        const String erreurs =
            Arbre(LireSection(c, u"COURSGENANTSESSION",
                              Section({Octets()
                                           .U32(7)
                                           .U32(ident(k.Session, C.XiSessionConseil()->IdentDeNumero(session)))
                                           .U32(ident(k.Cours, C.XiCours()->IdentDeNumero(cours)))
                                           .U8(k.Octet)},
                                      canaris))
                      .get());
        const bool complet = k.Session == rPresente && k.Cours == rPresente;
        EXPECT_EQ(erreurs == u"nil", complet) << ToUtf8(erreurs);
        const TypeCoursGenantSession g = LigneConseils(*C.XiCoursGenantSession(), 7);
        EXPECT_EQ(g.Priorite, k.Priorite);
        EXPECT_EQ(g.NumeroSession, k.Session == rPresente ? session : 0u);
        EXPECT_EQ(g.NumeroCours, k.Cours == rPresente ? cours : 0u);
    }
}

TEST(NetTablesConseils, BrokenHinderingCourseSectionsFailTheRead) {
    for (const TypeVersion& version : {TypeVersion{22, 0, 0, 0}, TypeVersion{15, 0, 0, 0}}) {
        SCOPED_TRACE(ToUtf8(version.EnChaine(u".")));
        stockes_essai::VerifierSectionsCasseesEssai(
            Octets().U32(1).U32(1).U32(1).U8(0), 1, 0,
            [&](const TBytes& AContenu) {
                TCoupleBrvEssai c;
                VersionEssai(c, PVQ_TLX, version);
                return Arbre(LireSection(c, u"COURSGENANTSESSION", AContenu).get());
            },
            !(version < TypeVersion{16}));
    }
}
