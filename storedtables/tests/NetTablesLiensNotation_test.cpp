// The stored links of marking periods, exams, marks and evaluations, of subject-study codes and the
// national mirror, of council session hours and of parents' meetings: the layouts chosen by
// product and version, today's bytes, a round trip through a real file by ident (mothers of
// subject-study code rows included), the older layouts with what they derive or drop, the
// predefined links of a new base, broken sections.

#include "data/persistence/DictionnaireConvertisseurs.h"
#include "data/persistence/ExceptionNet.h"
#include "data/valuetypes/DefinitionBrevet.h"
#include "storedtables/conversion/ConvertisseurEvaluationCompetence.h"
#include "storedtables/tests/BasesLiensNotationEssai.h"
#include "storedtables/tests/EnregistrementsStockesEssai.h"
#include "tables/competences/TableBrv_NiveauDAcquisition.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/mirrors/TableBrv_MatiereGEP.h"
#include "tables/references/TableBrv_Discipline.h"

#include <gtest/gtest.h>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;

template <class T>
T LigneLiensNotation(TXiClientServeur<T>& ATable, uint32_t AIdent) {
    const uint32_t numero = ATable.NumeroDeIdent(AIdent);
    if (numero == 0) throw Exception(u"Ident absent");
    return ATable.GetArticleExistant(numero)->Contenu();
}

std::string ClasseLiensNotation(TCoupleBrvEssai& C, const char16_t* ATable) {
    TNetXi* net = C.Net->GetNetTableParNom(ATable);
    return net ? ToUtf8(net->ClassName()) : std::string("-");
}

// The table's article numbers, so that the table may change while they are walked.
std::vector<uint32_t> NumerosLiensNotation(TXiClientServeur_& ATable) {
    std::vector<uint32_t> numeros;
    for (uint32_t n : ATable) numeros.push_back(n);
    return numeros;
}

bool Contient(const String& ATexte, const String& AMotif) {
    return ATexte.find(AMotif) != String::npos;
}

TEST(NetTablesLiensNotation, FactoriesPickTheLayoutOfTheBaseRead) {
    struct Cas {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const char* NiveauPeriode;
        const char* PeriodeClasse;
        const char* PeriodeService;
        const char* Examen;
        const char* Evaluation;
        const char* MatiereMEF;
        const char* MatiereMEFGEP;
        const char* Rencontre; // the guardians of meetings stand for the session hours and classes too
    };
    const Cas cas[] = {
        {PVQ_VARENTA, {9, 0, 0, 0}, "TNetRelationNiveauPeriodeVRTAvantBrivel", "TNetRelationPeriodeClasseVRTAvant12_0_0",
         "TNetRelationPeriodeNotationServiceAvant21_0_0", "TNetRelationExamenScolaireMetaMatiereVRTAvantBrivel", "-",
         "-", "TNetRelationMatiereMEFVRTAvant12_0_0", "-"},
        {PVQ_VARENTA, {12, 0, 0, 0}, "TNetRelationNiveauPeriodeVRTAvantBrivel",
         "TNetRelationPeriodeClasseVRTAvantBrivel", "TNetRelationPeriodeNotationServiceAvant21_0_0",
         "TNetRelationExamenScolaireMetaMatiereVRTAvantBrivel", "TNetRelationEvaluationEleveAvantBrivel", "-",
         "TNetRelationMatiereMEFVRTAvantBrivel", "-"},
        {PVQ_VARENTA, {20, 0, 0, 0}, "TNetRelationNiveauPeriodeNotation", "TNetRelationPeriodeNotationClasse",
         "TNetRelationPeriodeNotationServiceAvant21_0_0", "TNetRelationExamenScolaireMetaMatiere",
         "TNetRelationEvaluationEleve", "TNetRelationMatiereMEF", "TNetRelationMatiereMEFGEP",
         "TNetRelationRencontreResponsable"},
        {PVQ_TLX, {15, 0, 0, 0}, "TNetRelationNiveauPeriodeNotation", "-", "-", "-", "-",
         "TNetRelationMatiereMEFTlxAvant1600", "TNetRelationMatiereMEFGEP", "TNetRelationRencontreResponsable"},
        {PVQ_TLX, {16, 0, 0, 0}, "TNetRelationNiveauPeriodeNotation", "-", "-", "-", "-", "TNetRelationMatiereMEF",
         "TNetRelationMatiereMEFGEP", "TNetRelationRencontreResponsable"},
        {PVQ_BRIVEL, {19, 9, 0, 0}, "-", "-", "-", "-", "-", "-", "-", "-"},
        {PVQ_BRIVEL, {20, 0, 0, 0}, "TNetRelationNiveauPeriodeNotation", "TNetRelationPeriodeNotationClasse",
         "TNetRelationPeriodeNotationServiceAvant21_0_0", "TNetRelationExamenScolaireMetaMatiere",
         "TNetRelationEvaluationEleve", "TNetRelationMatiereMEF", "TNetRelationMatiereMEFGEP",
         "TNetRelationRencontreResponsable"},
        {PVQ_BRIVEL, {22, 0, 0, 0}, "TNetRelationNiveauPeriodeNotation", "TNetRelationPeriodeNotationClasse",
         "TNetRelationPeriodeNotationService", "TNetRelationExamenScolaireMetaMatiere", "TNetRelationEvaluationEleve",
         "TNetRelationMatiereMEF", "TNetRelationMatiereMEFGEP", "TNetRelationRencontreResponsable"},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(ToUtf8(k.Version.EnChaine(u".")) + " " + std::to_string(k.Produit));
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        EXPECT_EQ(ClasseLiensNotation(c, u"RELATIONNIVEAUPERIODENOTATION"), k.NiveauPeriode);
        EXPECT_EQ(ClasseLiensNotation(c, u"RELATIONPERIODENOTATIONCLASSE"), k.PeriodeClasse);
        EXPECT_EQ(ClasseLiensNotation(c, u"RELATIONPERIODENOTATIONSERVICE"), k.PeriodeService);
        EXPECT_EQ(ClasseLiensNotation(c, u"RELATIONEXAMENSCOLAIREMETAMATIERE"), k.Examen);
        EXPECT_EQ(ClasseLiensNotation(c, u"RELATIONEVALUATIONELEVE"), k.Evaluation);
        EXPECT_EQ(ClasseLiensNotation(c, u"RELATIONMATIEREMEF"), k.MatiereMEF);
        EXPECT_EQ(ClasseLiensNotation(c, u"RELATIONMATIEREMEFGEP"), k.MatiereMEFGEP);
        EXPECT_EQ(ClasseLiensNotation(c, u"RELATIONRENCONTRERESPONSABLE"), k.Rencontre);
        const std::string rencontre = k.Rencontre;
        EXPECT_EQ(ClasseLiensNotation(c, u"RELATIONCLASSESESSIONRENCONTRE") != "-", rencontre != "-");
        EXPECT_EQ(ClasseLiensNotation(c, u"HORAIRESESSION") != "-", rencontre != "-");
        // Only the marks product before 20 rebuilds national links from its own.
        TDictionnaireConvertisseurs* dictionnaire = c.Net->DictionnaireConvertisseurs();
        const bool convertisseur =
            dictionnaire && dictionnaire->Get(TConvertisseurRelationMatiereMEFVRTAvantBrivel::Nom) != nullptr;
        EXPECT_EQ(convertisseur, k.Produit == PVQ_VARENTA && k.Version < TypeVersion({20}));
    }
}

TEST(NetTablesLiensNotation, CurrentRecordsHaveTheirExactBytes) {
    using stockes_essai::OctetsEnregistrement;
    const TypeNetRelationPeriodeNotationClasse classe{1,    2,    3,    4,     384,   Type_Arrondi::PointLePlusProche,
                                                      true, false, true, TDateTime(1.5), TDateTime(2.0),
                                                      TDateTime(3.25), false, true, TDateTime(4.0)};
    const TBytes octetsClasse = OctetsEnregistrement(classe);
    EXPECT_EQ(octetsClasse.size(), 56u);
    EXPECT_EQ(octetsClasse, TBytes(Octets()
                                       .U32(1).U32(2).U32(3).U32(4)
                                       .U16(384).U8(5).U8(1).U8(0).U8(1)
                                       .F64(1.5).F64(2.0).F64(3.25)
                                       .U8(0).U8(1).F64(4.0)));
    const TypeNetRelationPeriodeNotationService service{1, 2, 3, true, false, true, false, true, 256, 300, 200,
                                                        Type_Arrondi::DemiPointSuperieur,
                                                        Type_Arrondi::DixiemePointSuperieur, 36, -2};
    EXPECT_EQ(OctetsEnregistrement(service), TBytes(Octets()
                                                        .U32(1).U32(2).U32(3)
                                                        .U8(1).U8(0).U8(1).U8(0).U8(1)
                                                        .U16(256).U16(300).U16(200).U8(1).U8(3).U32(36).I32(-2)));
    const TypeNetRelationExamenScolaireMetaMatiere examen{5, 6, 7, 2, u"101", 512, false, true};
    EXPECT_EQ(OctetsEnregistrement(examen),
              TBytes(Octets().U32(5).U32(6).U32(7).U32(2).Chaine("101").U16(512).U8(0).U8(1)));
    const TypeNetRelationNiveauPeriodeNotation niveau{8, OCRNPN_Expl_TerminaleBacBlanc, 9, 10};
    EXPECT_EQ(OctetsEnregistrement(niveau), TBytes(Octets().U32(8).U8(2).U32(9).U32(10)));
    const TypeNetRelationEvaluationEleve evaluation{1, 2, 3, 0, TDateTime(46005.5), u"AB"};
    EXPECT_EQ(OctetsEnregistrement(evaluation),
              TBytes(Octets().U32(1).U32(2).U32(3).U32(0).F64(46005.5).Chaine("AB")));
    const TypeNetRelationDevoirService devoir{1, 2, 3, 4, 0};
    EXPECT_EQ(OctetsEnregistrement(devoir), TBytes(Octets().U32(1).U32(2).U32(3).U32(4).U32(0)));

    TypeNetRelationMatiereMEF mef{};
    mef.Ident = 1;
    mef.IdentMatiere = 2;
    mef.IdentMEF = 3;
    mef.IdentPonderation = 4;
    mef.IdentDiscipline = 0;
    mef.IdentRelationMere = 1;
    mef.Effectif = 24;
    mef.EffectifParGroupe = 12;
    mef.DureeMinimum.FValeur = 1.5;
    mef.DureeReduiteEtablissement.FValeur = 0.75;
    mef.ModaliteDElection = Extra;
    mef.EstMere = true;
    mef.CreationManuelle = true;
    const TBytes octetsMEF = OctetsEnregistrement(mef);
    EXPECT_EQ(octetsMEF.size(), 85u);
    EXPECT_EQ(octetsMEF, TBytes(Octets()
                                    .U32(1).U32(2).U32(3).U32(4).U32(0).U32(1).U32(24).U32(12)
                                    .F64(1.5).F64(0).F64(0).F64(0).F64(0).F64(0.75)
                                    .U8(5).U8(1).U8(0).U8(0).U8(1)));
    const TypeNetRelationMatiereMEFGEP gep{1, 2, 3, 10, 11, 12, 13, Facultative};
    EXPECT_EQ(OctetsEnregistrement(gep), TBytes(Octets().U32(1).U32(2).U32(3).U32(10).U32(11).U32(12).U32(13).U8(3)));

    // A time of day keeps every bit of its double.
    TypeNetHoraireSession horaire{3, 4, 5, H_Fin, TDateTime(0.1234567890123456789), {}};
    horaire.AffichageHeure[Ecran] = false;
    horaire.AffichageHeure[Imprimante] = true;
    EXPECT_EQ(OctetsEnregistrement(horaire),
              TBytes(Octets().U32(3).U32(4).U32(5).U8(1).F64(0.1234567890123456789).U8(0).U8(1)));
    EXPECT_EQ(OctetsEnregistrement(TypeNetRelationClasseSessionRencontre{1, 2, 3}),
              TBytes(Octets().U32(1).U32(2).U32(3)));
    EXPECT_EQ(OctetsEnregistrement(TypeNetRelationRencontreResponsable{4, 5, 6}),
              TBytes(Octets().U32(4).U32(5).U32(6)));
}

// Every row read back by ident from a real file, with its fields; a mother points to itself and
// its daughter to it again, though numbers change. Written again, the sections keep their bytes.
TEST(NetTablesLiensNotation, LinksRoundTripThroughAFile) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("liens-notation.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    TBaseXiBrvEssai& A = *a.BaseXi;
    // Rows made and deleted first, so that numbers and idents no longer agree.
    {
        TypeRelationMatiereMEF ecartee;
        A.XiRelationMatiereMEF()->RemplirArticleDefaut(ecartee);
        ecartee.NumeroMatiere = liens_essai::MatiereLiens(A, u"XX");
        ecartee.NumeroMEF = liens_notation_essai::MEFNotation(A, u"9999");
        A.XiRelationMatiereMEF()->Supprimer(A.XiRelationMatiereMEF()->CreerArticle(ecartee));
    }
    const liens_notation_essai::TypeLiensNotationEssai r = liens_notation_essai::RemplirLiensNotationEssai(A);
    a.Enregistrer();
    const TBytes premier = LireFichierCatalogueEssai(nom);
    const String copie = dossier.Nom("copie.tlx");
    EcrireFichierCatalogueEssai(copie, premier);

    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(copie).get()), u"nil");
    TBaseXiBrvEssai& B = *b.BaseXi;
    auto dansB = [](TXiClientServeur_* ATableA, TXiClientServeur_* ATableB, uint32_t ANumero) {
        const uint32_t numero = ATableB->NumeroDeIdent(ATableA->IdentDeNumero(ANumero));
        EXPECT_NE(numero, 0u);
        return numero;
    };
    auto identDe = [](TXiClientServeur_* ATable, uint32_t ANumero) { return ATable->IdentDeNumero(ANumero); };

    const uint32_t niveau = dansB(A.XiNiveau(), B.XiNiveau(), r.Niveau);
    const uint32_t meta = dansB(A.XiMetaMatiere(), B.XiMetaMatiere(), r.MetaMatiere);
    const uint32_t periode = dansB(A.XiPeriodeNotation(), B.XiPeriodeNotation(), r.Periode);
    const uint32_t classe = dansB(A.XiClasse(), B.XiClasse(), r.Classe);
    const uint32_t service = dansB(A.XiService(), B.XiService(), r.Service);
    EXPECT_NE(B.XiRelationNiveauMetaMatiere()->NumeroDeRelation(meta, niveau), 0u);
    const uint32_t niveauPeriode = B.XiRelationNiveauPeriodeNotation()->NumeroDeRelation(periode, niveau);
    ASSERT_NE(niveauPeriode, 0u);
    EXPECT_EQ(B.XiRelationNiveauPeriodeNotation()->GetArticleExistant(niveauPeriode)->Contenu().OrigineCreation,
              OCRNPN_Utilisateur);

    const uint32_t pc = B.XiRelationPeriodeNotationClasse()->NumeroDeRelation(classe, periode);
    ASSERT_NE(pc, 0u);
    const TypeRelationPeriodeNotationClasse c = B.XiRelationPeriodeNotationClasse()->GetArticleExistant(pc)->Contenu();
    EXPECT_EQ(c.NumeroBulletin, dansB(A.XiBulletin(), B.XiBulletin(), *A.XiBulletin()->begin()));
    EXPECT_EQ(c.Coefficient, 384);
    EXPECT_EQ(c.Arrondi, Type_Arrondi::DemiPointSuperieur);
    EXPECT_TRUE(c.NoteCloturee && c.B2ICloture && c.RelevePublie);
    EXPECT_FALSE(c.AppCloturee);
    EXPECT_EQ(double(c.DatePublicationReleve), 46002.25);
    EXPECT_EQ(double(c.DateConseilSaisie), 46004.125);

    const uint32_t ps = B.XiRelationPeriodeNotationService()->NumeroDeRelation(periode, service);
    ASSERT_NE(ps, 0u);
    const TypeRelationPeriodeNotationService s = B.XiRelationPeriodeNotationService()->GetArticleExistant(ps)->Contenu();
    EXPECT_TRUE(s.AvecBonus && s.RefBulletinSurLaClasse);
    EXPECT_EQ(s.CoefficientNoteHaute, 300);
    EXPECT_EQ(s.ArrondiMoyClasseGroupe, Type_Arrondi::DixiemePointLePlusProche);
    EXPECT_EQ(s.VolumeHoraire, 36u);
    EXPECT_EQ(s.NombreECTS, -2);
    const auto bonus = LigneLiensNotation(*B.XiRelationEleveService(), identDe(A.XiRelationEleveService(), r.EleveService));
    EXPECT_EQ(bonus.NumeroEleve, dansB(A.XiEleve(), B.XiEleve(), r.Eleve));
    EXPECT_EQ(bonus.NumeroRelationPeriodeNotationService, ps);
    EXPECT_EQ(bonus.Bonus, 0x0203u);

    const uint32_t ex = B.XiRelationExamenScolaireMetaMatiere()->LienExamenMetaMatiere(
        dansB(A.XiExamenScolaire(), B.XiExamenScolaire(), r.Examen), meta);
    ASSERT_NE(ex, 0u);
    const TypeRelationExamenScolaireMetaMatiere e = B.XiRelationExamenScolaireMetaMatiere()->GetArticleExistant(ex)->Contenu();
    EXPECT_EQ(e.CodeEpreuve, u"ÉPR-1");
    EXPECT_EQ(e.Ordre, 7u);
    EXPECT_EQ(e.Coefficient, 768);
    EXPECT_TRUE(e.Facultatif);

    const uint32_t ds = B.XiRelationDevoirService()->NumeroDeRelation(dansB(A.XiDevoir(), B.XiDevoir(), r.Devoir), service);
    ASSERT_NE(ds, 0u);
    const TypeRelationDevoirService d = B.XiRelationDevoirService()->GetArticleExistant(ds)->Contenu();
    EXPECT_EQ(d.NumeroPeriodeNotationPrincipale, periode);
    EXPECT_EQ(d.NumeroPeriodeNotationSecondaire, 0u);

    const uint32_t ej = B.XiRelationEleveJeuCoefficient()->NumeroDeRelation(dansB(A.XiEleve(), B.XiEleve(), r.Eleve), periode);
    ASSERT_NE(ej, 0u);
    EXPECT_EQ(B.XiRelationEleveJeuCoefficient()->GetArticleExistant(ej)->Contenu().NumeroJeuCoefficient,
              dansB(A.XiJeuCoefficient(), B.XiJeuCoefficient(), r.Jeu));

    const TypeRelationMatiereMEF mere = LigneLiensNotation(*B.XiRelationMatiereMEF(), identDe(A.XiRelationMatiereMEF(), r.Mere));
    const TypeRelationMatiereMEF fille = LigneLiensNotation(*B.XiRelationMatiereMEF(), identDe(A.XiRelationMatiereMEF(), r.Fille));
    const uint32_t numeroMere = B.XiRelationMatiereMEF()->NumeroDeIdent(mere.Ident);
    EXPECT_EQ(mere.NumeroRelationMere, numeroMere);
    EXPECT_EQ(fille.NumeroRelationMere, numeroMere);
    EXPECT_EQ(mere.Effectif, 24u);
    EXPECT_EQ(mere.DureeMinimum.FValeur, 1.5);
    EXPECT_EQ(mere.DureeReduiteEtablissement.FValeur, 0.75);
    EXPECT_EQ(mere.ModaliteDElection, Obligatoire);
    EXPECT_TRUE(mere.DepuisGEP);
    EXPECT_EQ(mere.NumeroPonderation, B.XiPonderation()->NumeroPonderationStandard());
    EXPECT_EQ(fille.ModaliteDElection, Facultative);
    EXPECT_TRUE(fille.CreationManuelle);
    EXPECT_EQ(B.XiRelationRelationsMatiereMEF()->NumerosRelationsDeLaMere(numeroMere).size(), 1u);

    EXPECT_NE(B.XiRelationGroupeEleveGEP()->ChercherParEleveEtGroupe(dansB(A.XiEleveGEP(), B.XiEleveGEP(), r.EleveGEP),
                                                                     dansB(A.XiGroupeGEP(), B.XiGroupeGEP(), r.GroupeGEP)),
              0u);
    const std::vector<uint32_t> horaires =
        B.XiHoraireSession()->HorairesDeLaSession(dansB(A.XiSessionConseil(), B.XiSessionConseil(), r.SessionConseil));
    ASSERT_EQ(horaires.size(), 1u);
    const TypeHoraireSession h = B.XiHoraireSession()->GetArticleExistant(horaires[0])->Contenu();
    EXPECT_EQ(h.PlaceDansJour, 3u);
    EXPECT_EQ(h.PositionPlage, H_Fin);
    EXPECT_EQ(std::bit_cast<uint64_t>(double(h.Horaire)), std::bit_cast<uint64_t>(0.1234567890123456789));
    EXPECT_FALSE(h.AffichageHeure[Ecran]);
    EXPECT_TRUE(h.AffichageHeure[Imprimante]);
    EXPECT_TRUE(B.XiRelationClasseSessionRencontre()->ExisteRelation(
        classe, dansB(A.XiSessionRencontre(), B.XiSessionRencontre(), r.SessionRencontre)));
    EXPECT_TRUE(B.XiRelationRencontreResponsable()->ExisteRelation(
        dansB(A.XiRencontre(), B.XiRencontre(), r.Rencontre),
        dansB(A.XiResponsable(), B.XiResponsable(), r.Responsable)));

    b.Enregistrer();
    const TSqueletteEssai avant(premier), apres(LireFichierCatalogueEssai(copie));
    for (const char16_t* table :
         {u"RELATIONEXAMENSCOLAIREMETAMATIERE", u"RELATIONMATIEREMEF", u"RELATIONRELATIONSMATIEREMEF",
          u"RELATIONNIVEAUMETAMATIERE", u"RELATIONNIVEAUPERIODENOTATION", u"HORAIRESESSION",
          u"RELATIONCLASSESESSIONRENCONTRE", u"RELATIONELEVEJEUCOEFFICIENT", u"RELATIONGROUPEELEVEGEP",
          u"RELATIONPERIODENOTATIONCLASSE", u"RELATIONRENCONTRERESPONSABLE", u"RELATIONDEVOIRSERVICE",
          u"RELATIONPERIODENOTATIONSERVICE", u"RELATIONELEVESERVICE"}) {
        SCOPED_TRACE(ToUtf8(table));
        EXPECT_FALSE(avant.Element(table).empty());
        EXPECT_EQ(apres.Element(table), avant.Element(table));
    }
}

// The mother of a subject-study code row: while the base reads its file the stored ident is not
// followed; the row's own flag and its pair give it. A modification resolves it at once.
TEST(NetTablesLiensNotation, MothersOfSubjectStudyCodeRowsComeFromTheFlagAndThePairs) {
    TCoupleBrvEssai c;
    c.Net->InitialiserBaseVide({}, false);
    TBaseXiBrvEssai& B = *c.BaseXi;
    B.XiPonderation()->TrouverOuCreerPonderationsInitiales(false);
    const uint32_t matiere = liens_essai::MatiereLiens(B, u"MA");
    const uint32_t mef = liens_notation_essai::MEFNotation(B, u"2002");
    auto ident = [](TXiClientServeur_* ATable, uint32_t ANumero) { return ATable->IdentDeNumero(ANumero); };
    auto ligne = [&](uint32_t AIdent, uint32_t AMere, bool AEstMere) {
        TypeNetRelationMatiereMEF s{};
        s.Ident = AIdent;
        s.IdentMatiere = ident(B.XiMatiere(), matiere);
        s.IdentMEF = ident(B.XiMEF(), mef);
        s.IdentPonderation = ident(B.XiPonderation(), B.XiPonderation()->NumeroPonderationStandard());
        s.IdentRelationMere = AMere;
        s.EstMere = AEstMere;
        s.ModaliteDElection = TypeModaliteDElection(AIdent % 6);
        return stockes_essai::OctetsEnregistrement(s);
    };
    // 31 a mother, 32 its daughter with its pair, 33 a daughter without pair, 34 a mother without
    // its flag.
    c.Net->InclureEtat(etats_netbase::LectureDonnees);
    EXPECT_EQ(Arbre(LireSection(c, u"RELATIONMATIEREMEF",
                                Section({ligne(31, 31, true), ligne(32, 31, false), ligne(33, 31, false),
                                         ligne(34, 34, false)},
                                        true))
                        .get()),
              u"nil");
    EXPECT_EQ(Arbre(LireSection(c, u"RELATIONRELATIONSMATIEREMEF",
                                Section({stockes_essai::OctetsEnregistrement(TypeNetRelationRelationsMatiereMEF{1, 31, 32})},
                                        true))
                        .get()),
              u"nil");
    c.Net->ExclureEtat(etats_netbase::LectureDonnees);
    TXiRelationMatiereMEF& relations = *B.XiRelationMatiereMEF();
    const uint32_t mere = relations.NumeroDeIdent(31);
    EXPECT_EQ(LigneLiensNotation(relations, 31).NumeroRelationMere, mere);
    EXPECT_EQ(LigneLiensNotation(relations, 32).NumeroRelationMere, mere);
    EXPECT_EQ(LigneLiensNotation(relations, 33).NumeroRelationMere, 0u);
    EXPECT_EQ(LigneLiensNotation(relations, 34).NumeroRelationMere, 0u);

    auto& net = CoucheDe<TNetRelationMatiereMEF>(*c.Net->GetNetTableParNom(u"RELATIONMATIEREMEF"));
    TypeNetRelationMatiereMEF stocke{};
    stocke.Ident = 40;
    stocke.IdentRelationMere = 31;
    stocke.IdentMatiere = ident(B.XiMatiere(), matiere);
    stocke.IdentMEF = ident(B.XiMEF(), mef);
    stocke.IdentPonderation = ident(B.XiPonderation(), B.XiPonderation()->NumeroPonderationStandard());
    for (const bool lecture : {false, true}) {
        SCOPED_TRACE(lecture);
        if (lecture) c.Net->InclureEtat(etats_netbase::LectureDonnees);
        TypeRelationMatiereMEF article{};
        ComPtr<IResultat> erreur;
        net.StockeVersArticle(stocke, article, 1, erreur); // a modification: always direct
        EXPECT_EQ(article.NumeroRelationMere, mere);
        article = {};
        net.StockeVersArticle(stocke, article, 0, erreur); // a creation: direct outside a read only
        EXPECT_EQ(article.NumeroRelationMere, lecture ? 0u : mere);
        if (lecture) c.Net->ExclureEtat(etats_netbase::LectureDonnees);
    }
    // Written, a mother is flagged and names itself; a daughter names its mother.
    const TypeRelationMatiereMEF m = LigneLiensNotation(relations, 31);
    ComPtr<IResultat> erreur;
    net.ArticleVersStocke(m, stocke, 1, mere, erreur);
    EXPECT_TRUE(stocke.EstMere);
    EXPECT_EQ(stocke.IdentRelationMere, 31u);
    net.ArticleVersStocke(LigneLiensNotation(relations, 32), stocke, 1, relations.NumeroDeIdent(32), erreur);
    EXPECT_FALSE(stocke.EstMere);
    EXPECT_EQ(stocke.IdentRelationMere, 31u);
    EXPECT_EQ(erreur, nullptr);
}

// A couple read as a base of that product and version, holding its predefined rows.
struct TBaseLiensNotationAncienne {
    TCoupleBrvEssai C;
    TBaseLiensNotationAncienne(TypeProduitVeltrane AProduit, const TypeVersion& AVersion) {
        C.Net->InitialiserBaseVide({}, false);
        VersionEssai(C, AProduit, AVersion);
    }
    TBaseXiBrvEssai& B() { return *C.BaseXi; }
    uint32_t Ident(TXiClientServeur_* ATable, uint32_t ANumero) const { return ATable->IdentDeNumero(ANumero); }
};

// The marks product before 12 drops a class's period link whose class is gone (a class of past
// years) with its error; from 12 on the same link stays without class, with a reference error.
TEST(NetTablesLiensNotation, OlderPeriodClassLinksOfClassesGoneAreDroppedBefore12) {
    struct Cas {
        const char* Nom;
        TypeVersion Version;
        bool Garde;
    };
    for (const Cas& k : {Cas{"marks product at 11", {11, 0, 0, 0}, false}, Cas{"marks product at 12", {12, 0, 0, 0}, true},
                         Cas{"marks product at 19", {19, 5, 0, 0}, true}}) {
        SCOPED_TRACE(k.Nom);
        TBaseLiensNotationAncienne base(PVQ_VARENTA, k.Version);
        TBaseXiBrvEssai& B = base.B();
        B.XiPeriodeNotation()->TrouverOuCreerPeriodesPredefinies(false);
        const uint32_t classe = base.Ident(B.XiClasse(), liens_essai::ClasseLiens(B, u"4A"));
        const uint32_t periode = base.Ident(B.XiPeriodeNotation(), *B.XiPeriodeNotation()->begin());
        const uint32_t bulletin = base.Ident(B.XiBulletin(), *B.XiBulletin()->begin());
        auto lien = [&](uint32_t AIdent, uint32_t AClasse) {
            return stockes_essai::OctetsEnregistrement(TypeNetRelationPeriodeNotationClasseAvantBrivel{
                AIdent, AClasse, periode, bulletin, 256, Type_Arrondi::PointSuperieur, true, true, false,
                TDateTime(46001.0), TDateTime(46002.0), TDateTime(46003.0), true, false});
        };
        const String arbre =
            Arbre(LireSection(base.C, u"RELATIONPERIODENOTATIONCLASSE", Section({lien(5, classe), lien(6, 999)}, true)).get());
        EXPECT_EQ(Contient(arbre, u"RelationPeriodeClasse référençant une classe invalide (historique ?)"), !k.Garde);
        const TypeRelationPeriodeNotationClasse r = LigneLiensNotation(*B.XiRelationPeriodeNotationClasse(), 5);
        EXPECT_EQ(r.NumeroClasse, B.XiClasse()->NumeroDeIdent(classe));
        EXPECT_EQ(r.Arrondi, Type_Arrondi::PointSuperieur);
        EXPECT_TRUE(r.BulletinPublie);
        EXPECT_EQ(double(r.DatePublicationBulletin), 46003.0);
        EXPECT_EQ(double(r.DateConseilSaisie), 0.0);
        const uint32_t perdu = B.XiRelationPeriodeNotationClasse()->NumeroDeIdent(6);
        EXPECT_EQ(perdu != 0, k.Garde);
        if (perdu) {
            EXPECT_EQ(B.XiRelationPeriodeNotationClasse()->GetArticleExistant(perdu)->Contenu().NumeroClasse, 0u);
        }
    }
}

// Older layouts without a field: the period-service links before 21 of every product, the
// exam tests of the marks product before 20 (a code of 3 characters), the level-period links of
// the marks product before 20 (their origin derived from the level's and the period's).
TEST(NetTablesLiensNotation, OlderLayoutsReadWhatTheyHold) {
    for (const auto& [nom, produit, version] :
         {std::tuple{"family's format at 20", PVQ_BRIVEL, TypeVersion({20, 0, 0, 0})},
          std::tuple{"this product at 20", PVQ_TLX, TypeVersion({20, 9, 0, 0})},
          std::tuple{"marks product at 19", PVQ_VARENTA, TypeVersion({19, 0, 0, 0})}}) {
        SCOPED_TRACE(nom);
        TBaseLiensNotationAncienne base(produit, version);
        TBaseXiBrvEssai& B = base.B();
        B.XiPeriodeNotation()->TrouverOuCreerPeriodesPredefinies(false);
        const uint32_t classe = liens_essai::ClasseLiens(B, u"4A");
        TypeService service;
        B.XiService()->RemplirArticleDefaut(service);
        service.NumeroMatiere = liens_essai::MatiereLiens(B, u"FR");
        service.NumeroProfesseur = B.XiProfesseur()->NumeroProfesseurNonDesigne();
        service.NumeroClasse = classe;
        const uint32_t s = base.Ident(B.XiService(), B.XiService()->CreerArticle(service));
        const TBytes lien = stockes_essai::OctetsEnregistrement(TypeNetRelationPeriodeNotationServiceAvant21_0_0{
            7, s, 0, false, true, false, true, false, 256, 128, 64, Type_Arrondi::DemiPointLePlusProche,
            Type_Arrondi::PasDArrondi, 40});
        EXPECT_EQ(Arbre(LireSection(base.C, u"RELATIONPERIODENOTATIONSERVICE", Section({lien}, true)).get()), u"nil");
        const TypeRelationPeriodeNotationService r = LigneLiensNotation(*B.XiRelationPeriodeNotationService(), 7);
        EXPECT_EQ(r.NumeroService, B.XiService()->NumeroDeIdent(s));
        EXPECT_EQ(r.NumeroPeriodeNotation, 0u);
        EXPECT_TRUE(r.MoyenneParSousMatiere && r.UniquementNotesSupA10);
        EXPECT_FALSE(r.PeriodeActive);
        EXPECT_EQ(r.CoefficientNoteBasse, 64);
        EXPECT_EQ(r.Arrondi, Type_Arrondi::DemiPointLePlusProche);
        EXPECT_EQ(r.VolumeHoraire, 40u);
        TypeRelationPeriodeNotationService defaut;
        B.XiRelationPeriodeNotationService()->RemplirArticleDefaut(defaut);
        EXPECT_EQ(r.NombreECTS, defaut.NombreECTS);
    }

    TBaseLiensNotationAncienne base(PVQ_VARENTA, {19, 0, 0, 0});
    TBaseXiBrvEssai& B = base.B();
    const uint32_t meta = base.Ident(B.XiMetaMatiere(), liens_notation_essai::MetaMatiereNotation(B, u"Groupe V"));
    const uint32_t examen = base.Ident(B.XiExamenScolaire(), *B.XiExamenScolaire()->begin());
    Octets epreuve;
    epreuve.U32(5000).U32(examen).U32(meta).U32(4);
    ChaineCourte(epreuve, 3, "103").U16(256).U8(1).U8(0);
    EXPECT_EQ(Arbre(LireSection(base.C, u"RELATIONEXAMENSCOLAIREMETAMATIERE", Section({epreuve}, true)).get()), u"nil");
    const TypeRelationExamenScolaireMetaMatiere e = LigneLiensNotation(*B.XiRelationExamenScolaireMetaMatiere(), 5000);
    EXPECT_EQ(e.CodeEpreuve, u"103");
    EXPECT_EQ(e.NumeroMetaMatiere, B.XiMetaMatiere()->NumeroDeIdent(meta));
    EXPECT_EQ(e.Ordre, 4u);
    EXPECT_TRUE(e.Facultatif);

    // The third form and the mock brevet make the example's origin; other pairs the user's.
    B.XiPeriodeNotation()->TrouverOuCreerPeriodesPredefinies(false);
    const uint32_t troisieme = B.XiNiveau()->Niveau3EME() ? B.XiNiveau()->Niveau3EME() : [&] {
        TypeNiveau n;
        B.XiNiveau()->RemplirArticleDefaut(n);
        n.OrigineCreation = OCN_Pre_3EME;
        n.Libelle = u"3EME";
        return B.XiNiveau()->CreerArticle(n);
    }();
    const uint32_t brevetBlanc = ChercherParOrigine(B.XiPeriodeNotation()->IndexOrigine, OCPN_Expl_BrevetBlanc);
    ASSERT_NE(brevetBlanc, 0u);
    const uint32_t autreNiveau = liens_notation_essai::NiveauNotation(B, u"Autre");
    // A new base has its example links already: the table is emptied so that the pairs read are new.
    for (uint32_t n : NumerosLiensNotation(*B.XiRelationNiveauPeriodeNotation()))
        B.XiRelationNiveauPeriodeNotation()->Supprimer(n);
    auto paire = [&](uint32_t AIdent, uint32_t ANiveau, uint32_t APeriode) {
        return stockes_essai::OctetsEnregistrement(TypeNetRelationNiveauPeriodeVRTAvantBrivel{
            AIdent, base.Ident(B.XiNiveau(), ANiveau), APeriode ? base.Ident(B.XiPeriodeNotation(), APeriode) : 999});
    };
    const String arbre = Arbre(LireSection(base.C, u"RELATIONNIVEAUPERIODENOTATION",
                                           Section({paire(1, troisieme, brevetBlanc), paire(2, autreNiveau, brevetBlanc),
                                                    paire(3, troisieme, 0)},
                                                   true))
                                   .get());
    EXPECT_NE(arbre, u"nil"); // the third pair's period is missing
    EXPECT_EQ(LigneLiensNotation(*B.XiRelationNiveauPeriodeNotation(), 1).OrigineCreation, OCRNPN_Expl_3iemeBrevetBlanc);
    EXPECT_EQ(LigneLiensNotation(*B.XiRelationNiveauPeriodeNotation(), 2).OrigineCreation, OCRNPN_Utilisateur);
}

// Older evaluations: the acquisition levels are made before the rows; the old value names the
// predefined level it stands for, made selectable for evaluations (none for an unfilled value);
// the rest is read.
TEST(NetTablesLiensNotation, OlderEvaluationsTakeTheLevelOfTheirOldValue) {
    TBaseLiensNotationAncienne base(PVQ_VARENTA, {15, 0, 0, 0});
    TBaseXiBrvEssai& B = base.B();
    // The acquisition levels' own manager, standing for the one their stored form declares.
    struct TGestionnaireNiveauxEssai : TGestionnaireArticlesInitiaux {
        std::vector<bool> Appels;
        void Creer(bool ARechercheSeule) override { Appels.push_back(ARechercheSeule); }
    };
    auto* gestionnaire = new TGestionnaireNiveauxEssai;
    ComPtr<IGestionnaireArticlesInitiaux> garde(gestionnaire);
    B.DeclarerGestionnaireArticlesInitiaux(ClassOf<TXiNiveauDAcquisition>(), gestionnaire);
    ComPtr<IResultat> avant;
    base.C.Net->GetNetTableParNom(u"RELATIONEVALUATIONELEVE")->TraitementComplementaire(avant);
    EXPECT_EQ(gestionnaire->Appels, std::vector<bool>{false});
    // The predefined levels, the one of "not acquired" not yet selectable for evaluations.
    TXiNiveauDAcquisition& niveaux = *B.XiNiveauDAcquisition();
    niveaux.TrouverOuCreerNiveauxPredefinis(false);
    const uint32_t nonAcquis = niveaux.NiveauDOrigine(OCNDA_NonAcquis);
    ASSERT_NE(nonAcquis, 0u);
    TypeNiveauDAcquisition niveau = niveaux.GetArticleExistant(nonAcquis)->Contenu();
    niveau.ActifPour.Exclude(tGVC_Evaluation);
    niveaux.ModifierArticleSansControle(nonAcquis, niveau);

    const uint32_t eleve = base.Ident(B.XiEleve(), liens_essai::EleveLiens(B, u"EVAL"));
    const uint32_t autre = base.Ident(B.XiEleve(), liens_essai::EleveLiens(B, u"VIDE"));
    const std::string observation(300, 'o');
    Octets o, vide;
    o.U32(4).U32(77).U32(eleve).U32(TEC_NonAcquis).F64(46005.5).Chaine(observation);
    vide.U32(5).U32(77).U32(autre).U32(TEC_NonRempli).F64(46006.0).Chaine("");
    const String arbre = Arbre(LireSection(base.C, u"RELATIONEVALUATIONELEVE", Section({o, vide}, true)).get());
    EXPECT_NE(arbre, u"nil"); // the evaluated item is not in this base
    const TypeRelationEvaluationEleve r = LigneLiensNotation(*B.XiRelationEvaluationEleve(), 4);
    EXPECT_EQ(r.NumeroEleve, B.XiEleve()->NumeroDeIdent(eleve));
    EXPECT_EQ(r.NumeroNiveauDAcquisition, nonAcquis);
    EXPECT_TRUE(niveaux.EstActifPourEvaluation(nonAcquis));
    EXPECT_EQ(double(r.DateEvaluation), 46005.5);
    EXPECT_EQ(r.Observation, FromUtf8(observation));
    EXPECT_EQ(LigneLiensNotation(*B.XiRelationEvaluationEleve(), 5).NumeroNiveauDAcquisition, 0u);
}

// This product before 16: the discipline is obligatory, the nameless one counting as none; the
// mother waits for the flag even outside a read (today's layout does so while a file is read).
TEST(NetTablesLiensNotation, OlderSubjectStudyCodeRowsOfThisProduct) {
    for (const auto& [nom, version] : {std::pair{"this product at 15", TypeVersion({15, 0, 2, 0})},
                                       std::pair{"this product at 16", TypeVersion({16, 0, 0, 0})}}) {
        SCOPED_TRACE(nom);
        TBaseLiensNotationAncienne base(PVQ_TLX, version);
        TBaseXiBrvEssai& B = base.B();
        B.XiPonderation()->TrouverOuCreerPonderationsInitiales(false);
        const uint32_t sansNom = B.XiDiscipline()->ChercherDisciplineSansNom();
        const uint32_t discipline = [&] {
            TypeDiscipline d;
            B.XiDiscipline()->RemplirArticleDefaut(d);
            d.Nom = u"Lettres";
            return B.XiDiscipline()->CreerArticle(d);
        }();
        auto ligne = [&](uint32_t AIdent, uint32_t ADiscipline) {
            TypeNetRelationMatiereMEF s{};
            s.Ident = AIdent;
            s.IdentMatiere = base.Ident(B.XiMatiere(), liens_essai::MatiereLiens(B, AIdent == 1 ? u"M1" : AIdent == 2 ? u"M2" : u"M3"));
            s.IdentMEF = base.Ident(B.XiMEF(), liens_notation_essai::MEFNotation(B, u"30" + String(1, char16_t(u'0' + AIdent))));
            s.IdentPonderation = base.Ident(B.XiPonderation(), B.XiPonderation()->NumeroPonderationStandard());
            s.IdentDiscipline = ADiscipline;
            s.IdentRelationMere = AIdent;
            s.EstMere = true;
            return stockes_essai::OctetsEnregistrement(s);
        };
        const bool avant16 = version < TypeVersion({16});
        // Today's layout follows the mother's ident outside a read; the older one never does.
        if (!avant16) base.C.Net->InclureEtat(etats_netbase::LectureDonnees);
        const String arbre =
            Arbre(LireSection(base.C, u"RELATIONMATIEREMEF",
                              Section({ligne(1, 0), ligne(2, sansNom ? base.Ident(B.XiDiscipline(), sansNom) : 0),
                                       ligne(3, base.Ident(B.XiDiscipline(), discipline))},
                                      !avant16))
                      .get());
        EXPECT_EQ(arbre != u"nil", avant16) << ToUtf8(arbre); // ident 0 is an error only before 16
        base.C.Net->ExclureEtat(etats_netbase::LectureDonnees);
        TXiRelationMatiereMEF& relations = *B.XiRelationMatiereMEF();
        EXPECT_EQ(LigneLiensNotation(relations, 1).NumeroDiscipline, 0u);
        if (sansNom) {
            EXPECT_EQ(LigneLiensNotation(relations, 2).NumeroDiscipline, avant16 ? 0u : sansNom);
        }
        EXPECT_EQ(LigneLiensNotation(relations, 3).NumeroDiscipline, discipline);
        for (uint32_t ident : {1u, 2u, 3u})
            EXPECT_EQ(LigneLiensNotation(relations, ident).NumeroRelationMere, relations.NumeroDeIdent(ident));
    }
}

// The marks product before 20 stored links of its own subjects and study codes under the
// national name: none enters the table, each goes to the converter (before 12 through the study
// codes' translator, an untranslated one being lost with its error).
TEST(NetTablesLiensNotation, OlderNationalLinksAreGatheredForTheConverter) {
    for (const auto& [nom, version] : {std::pair{"marks product at 11", TypeVersion({11, 0, 0, 0})},
                                       std::pair{"marks product at 19", TypeVersion({19, 0, 0, 0})}}) {
        SCOPED_TRACE(nom);
        TBaseLiensNotationAncienne base(PVQ_VARENTA, version);
        TBaseXiBrvEssai& B = base.B();
        const uint32_t matiere = liens_essai::MatiereLiens(B, u"AN");
        const uint32_t mef = liens_notation_essai::MEFNotation(B, u"4004");
        const bool avant12 = version < TypeVersion({12});
        TDictionnaireConvertisseurs* dictionnaire = base.C.Net->DictionnaireConvertisseurs();
        ASSERT_NE(dictionnaire, nullptr);
        if (avant12) {
            dictionnaire->AjouterTranslateurCardinal(u"MEFVrtAvant12_GestionClePrimaire");
            dictionnaire->AjouterTranslation(u"MEFVrtAvant12_GestionClePrimaire", 500, base.Ident(B.XiMEF(), mef));
        }
        const uint32_t identMEF = avant12 ? 500 : base.Ident(B.XiMEF(), mef);
        const uint32_t identMatiere = base.Ident(B.XiMatiere(), matiere);
        const String arbre = Arbre(
            LireSection(base.C, u"RELATIONMATIEREMEFGEP",
                        Section({stockes_essai::OctetsEnregistrement(
                                     TypeNetRelationMatiereMEFVRTAvantBrivel{1, identMatiere, identMEF, Obligatoire}),
                                 stockes_essai::OctetsEnregistrement(
                                     TypeNetRelationMatiereMEFVRTAvantBrivel{2, identMatiere, 501, Facultative}),
                                 stockes_essai::OctetsEnregistrement(
                                     TypeNetRelationMatiereMEFVRTAvantBrivel{3, identMatiere, identMEF, Extra})},
                                true))
                .get());
        EXPECT_NE(arbre, u"nil"); // the second link's study code is unknown
        EXPECT_EQ(B.XiRelationMatiereMEFGEP()->NombreArticles(), 0u);
        auto* convertisseur = dynamic_cast<TConvertisseurRelationMatiereMEFVRTAvantBrivel*>(
            dictionnaire->Get(TConvertisseurRelationMatiereMEFVRTAvantBrivel::Nom));
        ASSERT_NE(convertisseur, nullptr);
        ASSERT_EQ(convertisseur->Liens().size(), 2u);
        EXPECT_EQ(convertisseur->Liens()[0].NumeroMatiere, matiere);
        EXPECT_EQ(convertisseur->Liens()[0].NumeroMEF, mef);
        EXPECT_EQ(convertisseur->Liens()[0].ModaliteDElection, Obligatoire);
        EXPECT_EQ(convertisseur->Liens()[1].ModaliteDElection, Extra);
    }
}

// After the read, each gathered link whose subject has a national subject becomes a national
// link, its study code getting a national one made from it when it has none. A second subject of
// the same national subject, study code and modality makes a row the table refuses (one per
// triple): that link alone is cancelled. Without a national subject nothing is made.
TEST(NetTablesLiensNotation, TheConverterRebuildsNationalLinks) {
    TCoupleBrvEssai c;
    c.Net->InitialiserBaseVide({}, false);
    TBaseXiBrvEssai& B = *c.BaseXi;
    const uint32_t m1 = liens_essai::MatiereLiens(B, u"C1");
    const uint32_t m2 = liens_essai::MatiereLiens(B, u"C2");
    const uint32_t m3 = liens_essai::MatiereLiens(B, u"C3");
    const uint32_t mef = liens_notation_essai::MEFNotation(B, u"5005");
    TypeMatiereGEP national;
    B.XiMatiereGEP()->RemplirArticleDefaut(national);
    national.Matricule = u"030201";
    national.Code = u"FRANC";
    const uint32_t matiereGEP = B.XiMatiereGEP()->CreerArticle(national);

    TConvertisseurRelationMatiereMEFVRTAvantBrivel sans(&B);
    sans.Ajouter({m1, mef, Obligatoire});
    ComPtr<IResultat> resultat;
    sans.TraiterPostLecture(resultat);
    EXPECT_EQ(B.XiRelationMatiereMEFGEP()->NombreArticles(), 0u);
    EXPECT_EQ(B.XiMEFGEP()->NombreArticles(), 0u);

    TConvertisseurRelationMatiereMEFVRTAvantBrivel convertisseur(&B);
    convertisseur.MatiereGEPDeLEtablissement = [&](uint32_t AMatiere, uint32_t) {
        return AMatiere == m3 ? 0u : matiereGEP;
    };
    convertisseur.Ajouter({m1, mef, Obligatoire});
    convertisseur.Ajouter({m2, mef, Obligatoire});
    convertisseur.Ajouter({m3, mef, Facultative});
    convertisseur.TraiterPostLecture(resultat);
    EXPECT_EQ(resultat, nullptr);
    ASSERT_EQ(B.XiMEFGEP()->NombreArticles(), 1u);
    const uint32_t mefGEP = *B.XiMEFGEP()->begin();
    const TypeMEFGEP g = B.XiMEFGEP()->GetArticleExistant(mefGEP)->Contenu();
    EXPECT_EQ(g.Code, u"5005");
    EXPECT_EQ(g.Matricule, u"50050");
    EXPECT_EQ(g.LibelleLong, u"Formation 5005");
    EXPECT_EQ(B.XiMEF()->GetArticleExistant(mef)->Contenu().NumeroMEFGEP, mefGEP);
    EXPECT_EQ(B.XiRelationMatiereMEFGEP()->NombreArticles(), 1u);
    for (uint32_t n : *B.XiRelationMatiereMEFGEP()) {
        const TypeRelationMatiereMEFGEP l = B.XiRelationMatiereMEFGEP()->GetArticleExistant(n)->Contenu();
        EXPECT_EQ(l.NumeroMatiereGEP, matiereGEP);
        EXPECT_EQ(l.NumeroMEFGEP, mefGEP);
        EXPECT_EQ(l.ModaliteDElection, Obligatoire);
    }
}

// A new base: the two example level-period links, each only when its level and period exist,
// and the national exams linked to their subject groups by the national definition; the
// examples are not made again in a table that held links, and a base only looking makes no test.
TEST(NetTablesLiensNotation, ANewBaseHoldsTheExampleLinksAndTheNationalTests) {
    {
        TCoupleBrvEssai c;
        c.Net->InitialiserBaseVide({}, false);
        TBaseXiBrvEssai& B = *c.BaseXi;
        TXiRelationNiveauPeriodeNotation& liens = *B.XiRelationNiveauPeriodeNotation();
        const uint32_t troisieme = B.XiNiveau()->Niveau3EME();
        const uint32_t terminale = B.XiNiveau()->NiveauTERMINALE();
        const uint32_t brevet = ChercherParOrigine(B.XiPeriodeNotation()->IndexOrigine, OCPN_Expl_BrevetBlanc);
        const uint32_t bac = ChercherParOrigine(B.XiPeriodeNotation()->IndexOrigine, OCPN_Expl_BacBlanc);
        if (troisieme && brevet) {
            const uint32_t l = liens.NumeroDeRelation(brevet, troisieme);
            ASSERT_NE(l, 0u);
            EXPECT_EQ(liens.GetArticleExistant(l)->Contenu().OrigineCreation, OCRNPN_Expl_3iemeBrevetBlanc);
        }
        if (terminale && bac) {
            const uint32_t l = liens.NumeroDeRelation(bac, terminale);
            ASSERT_NE(l, 0u);
            EXPECT_EQ(liens.GetArticleExistant(l)->Contenu().OrigineCreation, OCRNPN_Expl_TerminaleBacBlanc);
        }
        EXPECT_EQ(liens.NombreArticles(), uint32_t(troisieme && brevet) + uint32_t(terminale && bac));

        // Every national test whose exam and subject group exist, as the definition gives it.
        auto epreuves = std::make_unique<TypeTableauEpreuveBrevet>();
        TUtilitaireDefinitionBrevet::InitialiserEpreuvesBrevets(*epreuves);
        uint32_t attendues = 0;
        for (uint32_t m = 1; m <= NombreMetaMatieresBrevet; ++m)
            for (uint32_t b = 1; b <= NombreBrevets; ++b) {
                const TypeDonneesEpreuve& epreuve = (*epreuves)[m - 1][b - 1];
                const uint32_t examen = B.XiExamenScolaire()->ExamenPredefini(TypeOrigineCreationExamenScolaire(b));
                const uint32_t meta = B.XiMetaMatiere()->ChercherParOrigine(m);
                if (epreuve.Code.empty() || !examen || !meta) continue;
                ++attendues;
                const uint32_t l = B.XiRelationExamenScolaireMetaMatiere()->LienExamenMetaMatiere(examen, meta);
                ASSERT_NE(l, 0u);
                const TypeRelationExamenScolaireMetaMatiere r =
                    B.XiRelationExamenScolaireMetaMatiere()->GetArticleExistant(l)->Contenu();
                EXPECT_EQ(r.CodeEpreuve, epreuve.Code);
                EXPECT_EQ(r.Ordre, epreuve.Ordre);
                EXPECT_EQ(r.Coefficient, epreuve.Coefficient);
                EXPECT_EQ(r.Facultatif, epreuve.Facultatif || epreuve.DansSocle);
                EXPECT_EQ(r.NonCalculee, epreuve.NonCalculee);
            }
        EXPECT_GT(attendues, 0u);
        EXPECT_EQ(B.XiRelationExamenScolaireMetaMatiere()->NombreArticles(), attendues);

        // A test changed by hand is brought back at the next opening; a looking base changes nothing.
        const uint32_t l = *B.XiRelationExamenScolaireMetaMatiere()->begin();
        TypeRelationExamenScolaireMetaMatiere r = B.XiRelationExamenScolaireMetaMatiere()->GetArticleExistant(l)->Contenu();
        const String code = r.CodeEpreuve;
        r.CodeEpreuve = u"999";
        B.XiRelationExamenScolaireMetaMatiere()->ModifierArticle(l, r);
        B.CreerArticlesInitiaux(ClassOf<TXiRelationExamenScolaireMetaMatiere>(), true);
        EXPECT_EQ(B.XiRelationExamenScolaireMetaMatiere()->GetArticleExistant(l)->Contenu().CodeEpreuve, u"999");
        B.CreerArticlesInitiaux(ClassOf<TXiRelationExamenScolaireMetaMatiere>(), false);
        EXPECT_EQ(B.XiRelationExamenScolaireMetaMatiere()->GetArticleExistant(l)->Contenu().CodeEpreuve, code);
    }
    // Without the mock brevet period only the final year's example can be made; a table that
    // held links gets none.
    TCoupleBrvEssai c;
    c.Net->InitialiserBaseVide({}, false);
    TBaseXiBrvEssai& B = *c.BaseXi;
    TXiRelationNiveauPeriodeNotation& liens = *B.XiRelationNiveauPeriodeNotation();
    for (uint32_t n : NumerosLiensNotation(liens)) liens.Supprimer(n);
    const uint32_t brevet = ChercherParOrigine(B.XiPeriodeNotation()->IndexOrigine, OCPN_Expl_BrevetBlanc);
    if (brevet) B.XiPeriodeNotation()->Supprimer(brevet);
    TGestionnaireArticlesInitiauxRelationNiveauPeriodeNotation gestionnaire(&B);
    gestionnaire.CreerSiVide(0);
    const bool terminale = B.XiNiveau()->NiveauTERMINALE() &&
                           ChercherParOrigine(B.XiPeriodeNotation()->IndexOrigine, OCPN_Expl_BacBlanc);
    EXPECT_EQ(liens.NombreArticles(), uint32_t(terminale));
    for (uint32_t n : liens) EXPECT_EQ(liens.GetArticleExistant(n)->Contenu().OrigineCreation, OCRNPN_Expl_TerminaleBacBlanc);
    for (uint32_t n : NumerosLiensNotation(liens)) liens.Supprimer(n);
    gestionnaire.CreerSiVide(1);
    EXPECT_EQ(liens.NombreArticles(), 0u);
}

TEST(NetTablesLiensNotation, BrokenSectionsFailTheRead) {
    auto coupe = [](const TBytes& AOctets) { return TBytes(AOctets.begin(), AOctets.end() - 1); };
    using stockes_essai::OctetsEnregistrement;
    using stockes_essai::SectionCompteEssai;
    const TBytes classe = OctetsEnregistrement(TypeNetRelationPeriodeNotationClasse{});
    const TBytes classe11 = OctetsEnregistrement(TypeNetRelationPeriodeNotationClasseAvantBrivel{});
    const TBytes service = OctetsEnregistrement(TypeNetRelationPeriodeNotationService{});
    const TBytes service20 = OctetsEnregistrement(TypeNetRelationPeriodeNotationServiceAvant21_0_0{});
    Octets examenLong;
    examenLong.U32(1).U32(1).U32(1).U32(1).I32(0x7FFFFFF0).Texte("1");
    const TBytes examen19 = OctetsEnregistrement(TypeNetRelationExamenScolaireMetaMatiereVRTAvantBrivel{});
    Octets evaluationLongue;
    evaluationLongue.U32(1).U32(1).U32(1).U32(2).F64(0).I32(0x7FFFFFF0).Texte("o");
    const TBytes mef = OctetsEnregistrement(TypeNetRelationMatiereMEF{});
    const TBytes mefGEP11 = OctetsEnregistrement(TypeNetRelationMatiereMEFVRTAvantBrivel{});
    const TBytes horaire = OctetsEnregistrement(TypeNetHoraireSession{});
    const TBytes paire = OctetsEnregistrement(TypeNetRelationRelationsMatiereMEF{});
    const TBytes responsable = OctetsEnregistrement(TypeNetRelationRencontreResponsable{});
    struct Rupture {
        const char* Nom;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const char16_t* Table;
        TBytes Contenu;
    };
    const TypeVersion v22{22, 0, 0, 0};
    const Rupture ruptures[] = {
        {"period-class cut short", PVQ_BRIVEL, v22, u"RELATIONPERIODENOTATIONCLASSE", Section({coupe(classe)}, true)},
        {"older period-class cut short", PVQ_VARENTA, {11, 0, 0, 0}, u"RELATIONPERIODENOTATIONCLASSE",
         Section({coupe(classe11)}, true)},
        {"period-classes counted beyond", PVQ_VARENTA, {19, 0, 0, 0}, u"RELATIONPERIODENOTATIONCLASSE",
         Section({classe11}, true, 0x7FFFFFFF)},
        {"negative period-service count", PVQ_BRIVEL, v22, u"RELATIONPERIODENOTATIONSERVICE",
         SectionCompteEssai(-1, {service})},
        {"older period-service cut short", PVQ_BRIVEL, {20, 0, 0, 0}, u"RELATIONPERIODENOTATIONSERVICE",
         Section({coupe(service20)}, true)},
        {"test code beyond the bytes", PVQ_BRIVEL, v22, u"RELATIONEXAMENSCOLAIREMETAMATIERE", Section({examenLong}, true)},
        {"older test cut short", PVQ_VARENTA, {19, 0, 0, 0}, u"RELATIONEXAMENSCOLAIREMETAMATIERE",
         Section({coupe(examen19)}, true)},
        {"older observation beyond the bytes", PVQ_VARENTA, {19, 0, 0, 0}, u"RELATIONEVALUATIONELEVE",
         Section({evaluationLongue}, true)},
        {"subject-study code row cut short", PVQ_BRIVEL, v22, u"RELATIONMATIEREMEF", Section({coupe(mef)}, true)},
        {"older subject-study code rows counted beyond", PVQ_TLX, {15, 0, 0, 0}, u"RELATIONMATIEREMEF",
         Section({mef}, false, 0x7FFFFFFF)},
        {"negative pair count", PVQ_BRIVEL, v22, u"RELATIONRELATIONSMATIEREMEF", SectionCompteEssai(-3, {paire})},
        {"older national link cut short", PVQ_VARENTA, {11, 0, 0, 0}, u"RELATIONMATIEREMEFGEP",
         Section({coupe(mefGEP11)}, true)},
        {"session hour cut short", PVQ_BRIVEL, v22, u"HORAIRESESSION", Section({coupe(horaire)}, true)},
        {"session hours counted beyond", PVQ_TLX, {19, 0, 0, 0}, u"HORAIRESESSION", Section({horaire}, true, 0x7FFFFFFF)},
        {"negative guardian count", PVQ_BRIVEL, v22, u"RELATIONRENCONTRERESPONSABLE",
         SectionCompteEssai(-1, {responsable})},
    };
    for (const Rupture& k : ruptures) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        EXPECT_THROW(LireSection(c, k.Table, k.Contenu), EExceptionNet);
    }
}

// The older bases of the seeds: each section is read by the layout its product and version choose.
TEST(NetTablesLiensNotation, OlderBasesOfTheSeedsAreReadByTheirLayouts) {
    for (const anciennes_essai::TypeBaseAncienne& base : anciennes_essai::BasesLiensNotationAnciennes()) {
        SCOPED_TRACE(base.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, base.Produit,
                     TypeVersion({uint8_t(base.Version[0]), uint8_t(base.Version[1]), uint8_t(base.Version[2]),
                                  uint8_t(base.Version[3])}));
        for (const anciennes_essai::TypeSectionAncienne& s : base.Sections) {
            SCOPED_TRACE(s.Nom);
            TNetXi* net = c.Net->GetNetTableParNom(FromUtf8(s.Nom));
            ASSERT_NE(net, nullptr);
            EXPECT_EQ(ToUtf8(net->ClassName()), s.Classe);
            EXPECT_NO_THROW(LireSection(c, FromUtf8(s.Nom), s.Contenu));
        }
    }
}

} // namespace
