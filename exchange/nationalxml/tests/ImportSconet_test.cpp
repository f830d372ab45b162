// The seven national pupil exports read into an import base: articles of every record class,
// references resolved by key, the journal of what was not understood, the one-establishment
// check, the probe, and hostile files stopping the import before any transfer.

#include "exchange/nationalxml/ArticlesDbSconetBEE.h"
#include "exchange/nationalxml/ConversionBaseDbXML.h"
#include "exchange/nationalxml/LecteurSax.h"
#include "exchange/nationalxml/tests/FichiersNationauxEssai.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace fne = fichiers_nationaux_essai;

namespace {

class ImportSconet : public ::testing::Test {
protected:
    // Writes the files and runs the import with traces.
    void Importer(const std::vector<std::pair<std::string, std::string>>& AFichiers, bool ATraces = true) {
        for (const auto& [racine, octets] : AFichiers)
            Base->Chemins[FromUtf8(racine)] = Dossier.Ecrire(racine + ".xml", octets);
        Base->AvecTraces = ATraces;
        bool abandon = true;
        ComPtr<IErreurStatut> erreur;
        Base->Importer(abandon, erreur);
        EXPECT_FALSE(abandon);
        EXPECT_EQ(erreur, nullptr);
    }
    bool Journalise(const String& ALigne) const {
        return std::count(Base->LignesJournal.begin(), Base->LignesJournal.end(), ALigne) > 0;
    }
    int32_t Nombre(TClasseArticle AClasse) const {
        TTableDbXML* t = Base->TableDeClasse(AClasse);
        return t ? t->NombreArticles() : -1;
    }
    // The article of that class and key (a transient copy recycled at the end of the test).
    template <class C>
    C* Article(const String& ACle) {
        ComPtr<IErreurStatut> erreur;
        auto* a =
            static_cast<C*>(TConversionBaseDbXML::GetArticle(ACle, &C::ClassInfo, erreur, Base.get(), false));
        if (a) FTransitoires.push_back(a);
        return a;
    }
    // Every article of the class in reading order.
    template <class C>
    std::vector<C*> Articles() {
        std::vector<C*> liste;
        TTableDbXML* t = Base->TableDeClasse(&C::ClassInfo);
        for (int32_t p = 1; t && p <= t->NombreArticles(); ++p)
            if (auto* a = static_cast<C*>(t->GetArticleALaPosition(t->NumeroIndex0, p, 1))) {
                FTransitoires.push_back(a);
                liste.push_back(a);
            }
        return liste;
    }
    // Each option in reading order with the identifier of its pupil ("?" for none).
    std::vector<std::pair<String, String>> OptionsEtEleves() {
        std::vector<std::pair<String, String>> liens;
        for (auto* option : Articles<TArticleDbSconetBEEEleveOptionEleve>())
            liens.emplace_back(option->GetNumOption(),
                               option->GetEleve() ? option->GetEleve()->GetEleveId() : u"?");
        return liens;
    }
    void TearDown() override {
        for (TArticle_* a : FTransitoires)
            if (a->EstValide()) a->Recycler();
    }

    fne::TDossierEssai Dossier;
    std::unique_ptr<TBaseSconetEssai> Base = std::make_unique<TBaseSconetEssai>();

private:
    std::vector<TArticle_*> FTransitoires;
};

#define BEE(Classe) (&TArticleDbSconetBEE##Classe::ClassInfo)

TEST_F(ImportSconet, TheSevenFilesFillEveryRecordClass) {
    Importer(fne::SeptFichiers());
    const std::pair<TClasseArticle, int32_t> attendus[] = {{BEE(Parametres), 7},
                                                           {BEE(GeoPaysNationalite), 1},
                                                           {BEE(GeoDepartement), 1},
                                                           {BEE(GeoCommune), 1},
                                                           {BEE(CommunUAJ), 1},
                                                           {BEE(CommunAnneeScolaire), 1},
                                                           {BEE(CommunPeriodePedagogique), 1},
                                                           {BEE(CommunCalendrierFermeture), 1},
                                                           {BEE(NomencMEF), 1},
                                                           {BEE(NomencMatiere), 1},
                                                           {BEE(NomencProgramme), 2},
                                                           {BEE(NomencOptionObligatoire), 1},
                                                           {BEE(NomencModaliteElection), 1},
                                                           {BEE(NomencRegime), 1},
                                                           {BEE(NomencLienParente), 1},
                                                           {BEE(NomencBourse), 1},
                                                           {BEE(NomencProfession), 1},
                                                           {BEE(NomencSituationEmploi), 1},
                                                           {BEE(NomencPCSSituation), 1},
                                                           {BEE(NomencProvenance), 1},
                                                           {BEE(NomencMotifSortie), 1},
                                                           {BEE(NomencStatutEleve), 1},
                                                           {BEE(NomencContrat), 1},
                                                           {BEE(NomencTypeEtablissement), 1},
                                                           {BEE(StructDivision), 1},
                                                           {BEE(StructMEFAppartenace), 2},
                                                           {BEE(StructGroupe), 1},
                                                           {BEE(StructDivisionsAppartenance), 1},
                                                           {BEE(EtabmtAcademie), 1},
                                                           {BEE(EtabmtEtablissement), 2},
                                                           {BEE(EleveAdresse), 2},
                                                           {BEE(EleveBourse), 1},
                                                           {BEE(EleveEleve), 3},
                                                           {BEE(EleveScolariteAnDernier), 1},
                                                           {BEE(EleveOption), 2},
                                                           {BEE(EleveOptionEleve), 1},
                                                           {BEE(EleveStructuresEleve), 1},
                                                           {BEE(EleveStructures), 1},
                                                           {BEE(RespPersonne), 1},
                                                           {BEE(RespResponsableEleve), 2},
                                                           {BEE(RespAdresse), 1}};
    for (const auto& [classe, nombre] : attendus) EXPECT_EQ(Nombre(classe), nombre) << ToUtf8(classe->Name);
    EXPECT_EQ(Base->UAJ, u"0750001A");
    EXPECT_EQ(Base->Transferts, 1);
    EXPECT_EQ(Base->Terminaisons, 1);
    EXPECT_EQ(Base->LignesJournal.back(), u"Le traitement a réussi.");
    EXPECT_EQ(Base->LignesJournal.front(), u"Importation du fichier " + Base->Chemins[u"BEE_GEOGRAPHIQUE"]);
}

TEST_F(ImportSconet, FieldsAndReferencesAreResolvedByKey) {
    Importer(fne::SeptFichiers());
    auto* dupont = Article<TArticleDbSconetBEEEleveEleve>(u"1001");
    ASSERT_NE(dupont, nullptr);
    EXPECT_EQ(dupont->GetNom(), u"Dupont");  // spaces and line breaks around it removed
    EXPECT_EQ(dupont->GetPrenom(), u"Jean"); // a field under an unknown element still counts
    EXPECT_EQ(dupont->GetElenoet(), u"5");   // from an attribute
    EXPECT_EQ(dupont->GetDateNaiss().Valeur, EncodeDate(2000, 9, 15).Valeur);
    ASSERT_NE(dupont->GetMEF(), nullptr);
    EXPECT_EQ(dupont->GetMEF()->GetFormation(), u"3EME");
    ASSERT_NE(dupont->GetPays(), nullptr);
    EXPECT_EQ(dupont->GetPays()->GetCodePays(), u"100");
    ASSERT_NE(dupont->GetAdresse(), nullptr);
    EXPECT_EQ(dupont->GetAdresse()->GetLigne1Adresse(), u"1 RUE A");

    auto* martin = Article<TArticleDbSconetBEEEleveEleve>(u"1002");
    ASSERT_NE(martin, nullptr);
    EXPECT_EQ(martin->GetNom(), u"Martin & Fils");
    EXPECT_EQ(martin->GetDateNaiss().Valeur, 0.0); // an ISO date is no day/month/year date
    EXPECT_EQ(martin->GetMEF(), nullptr);
    ASSERT_NE(martin->GetAdresse(), nullptr);
    EXPECT_EQ(martin->GetAdresse()->GetAdresseId(), u"12");
    auto* durand = Article<TArticleDbSconetBEEEleveEleve>(u"1003");
    ASSERT_NE(durand, nullptr);
    ASSERT_NE(durand->GetAdresse(), nullptr);
    EXPECT_EQ(durand->GetAdresse()->GetAdresseId(), u"1");

    auto scolarites = Articles<TArticleDbSconetBEEEleveScolariteAnDernier>();
    ASSERT_EQ(scolarites.size(), 1u);
    ASSERT_NE(scolarites[0]->GetEleve(), nullptr);
    EXPECT_EQ(scolarites[0]->GetEleve()->GetEleveId(), u"1001");
    EXPECT_EQ(scolarites[0]->GetCodeStructure(), u"4B");

    auto options = Articles<TArticleDbSconetBEEEleveOptionEleve>();
    ASSERT_EQ(options.size(), 1u);
    ASSERT_NE(options[0]->GetEleve(), nullptr);
    EXPECT_EQ(options[0]->GetEleve()->GetEleveId(), u"1001");
    ASSERT_NE(options[0]->GetMatiere(), nullptr);
    auto structures = Articles<TArticleDbSconetBEEEleveStructures>();
    ASSERT_EQ(structures.size(), 1u);
    ASSERT_NE(structures[0]->GetEleve(), nullptr);

    auto programmes = Articles<TArticleDbSconetBEENomencProgramme>();
    ASSERT_EQ(programmes.size(), 2u);
    EXPECT_NE(programmes[0]->GetMEF(), nullptr);
    EXPECT_EQ(programmes[0]->GetHoraire(), 1.5);
    EXPECT_EQ(programmes[1]->GetMEF(), nullptr); // kept, without its unknown MEF
    EXPECT_EQ(programmes[1]->GetHoraire(), 0.0); // "1,5" is no number here

    auto appartenances = Articles<TArticleDbSconetBEEStructMEFAppartenace>();
    ASSERT_EQ(appartenances.size(), 2u);
    EXPECT_FALSE(appartenances[0]->GetEstGroupe());
    EXPECT_TRUE(appartenances[1]->GetEstGroupe());
    ASSERT_NE(appartenances[1]->GetStructure(), nullptr);
    EXPECT_EQ(appartenances[1]->GetStructure()->GetChampString(1), u"G1");
    auto divisions = Articles<TArticleDbSconetBEEStructDivisionsAppartenance>();
    ASSERT_EQ(divisions.size(), 1u);
    ASSERT_NE(divisions[0]->GetGroupe(), nullptr);
    ASSERT_NE(divisions[0]->GetStructure(), nullptr);
    EXPECT_EQ(divisions[0]->GetStructure()->GetCodeStructure(), u"3A");

    auto etablissements = Articles<TArticleDbSconetBEEEtabmtEtablissement>();
    ASSERT_EQ(etablissements.size(), 2u);
    EXPECT_EQ(etablissements[0]->GetNumeroAcademie(), 1u); // read under its academy
    EXPECT_EQ(etablissements[1]->GetNumeroAcademie(), 0u);

    auto uaj = Articles<TArticleDbSconetBEECommunUAJ>();
    ASSERT_EQ(uaj.size(), 1u);
    EXPECT_NE(uaj[0]->GetCommuneInsee(), nullptr);
    EXPECT_EQ(uaj[0]->GetPays(), nullptr);

    auto* personne = Article<TArticleDbSconetBEERespPersonne>(u"501");
    ASSERT_NE(personne, nullptr);
    ASSERT_NE(personne->GetAdresse(), nullptr);
    EXPECT_EQ(personne->GetAdresse()->GetLigne1Adresse(), u"3 RUE C");
    auto liens = Articles<TArticleDbSconetBEERespResponsableEleve>();
    ASSERT_EQ(liens.size(), 2u);
    EXPECT_NE(liens[0]->GetEleve(), nullptr);
    EXPECT_NE(liens[0]->GetPersonne(), nullptr);
    EXPECT_NE(liens[1]->GetEleve(), nullptr);
    EXPECT_EQ(liens[1]->GetPersonne(), nullptr);

    for (auto* p : Articles<TArticleDbSconetBEEParametres>()) {
        EXPECT_TRUE(p->GetNoeudRacineParam().starts_with(u"BEE_"));
        EXPECT_EQ(p->GetParametresDateExport().Valeur, EncodeDate(2010, 9, 14).Valeur);
    }
}

TEST_F(ImportSconet, TheJournalTellsWhatWasNotUnderstood) {
    Importer(fne::SeptFichiers());
    const char16_t* lignes[] = {
        u"WARNING : Table TArticleDbSconetBEEEleveEleve = Noeud AUTRE non connu",
        u"WARNING : Attribut non géré AUTRE",
        u"WARNING : Table TArticleDbSconetBEEEleveEleve = Noeud INCONNU non connu",
        u"WARNING : L'article de type TArticleDbSconetBEENomencMEF et de clé primaire 555 n'existe pas !",
        u"ERREUR : L'article de type TArticleDbSconetBEENomencMEF et de clé primaire 999 n'existe pas !",
        u"WARNING : L'article de type TArticleDbSconetBEEGeoPaysNationalite et de clé primaire 999 n'existe "
        u"pas !",
        u"WARNING : L'article de type TArticleDbSconetBEEEleveEleve et de clé primaire 9999 n'existe pas !",
        u"ERREUR : TArticleDbSconetBEEEleveOptionEleve - Impossible de lier au parent",
        u"WARNING : L'article de type TArticleDbSconetBEERespPersonne et de clé primaire 777 n'existe pas !",
        u"Lecture des données ELEVES.",
    };
    for (const char16_t* l : lignes) EXPECT_TRUE(Journalise(l)) << ToUtf8(l);
    // An unknown element is journaled once, at its start.
    EXPECT_EQ(std::count(Base->LignesJournal.begin(), Base->LignesJournal.end(),
                         u"WARNING : Table TArticleDbSconetBEEEleveEleve = Noeud INCONNU non connu"),
              1);
    // An empty code element leaves the reference empty without a word.
    for (const String& l : Base->LignesJournal) EXPECT_EQ(l.find(u"clé primaire  n'existe"), String::npos);
    // A line shown twice in a row is shown once and traced twice.
    const auto& ecran = Base->EcranPatience()->Lignes;
    EXPECT_EQ(std::count(ecran.begin(), ecran.end(), String(u"Lecture des données ELEVES.\r\n")), 1);
}

// A flood of unknown attributes: the first ten are journaled as any unknown attribute, the rest
// counted in one line; an element over the bound is refused before the parse, as a corrupted
// file.
TEST_F(ImportSconet, AFloodOfUnknownAttributesIsCountedAndBounded) {
    const auto eleve = [](int ANombre) {
        std::string attributs;
        for (int i = 0; i < ANombre; ++i) attributs += " a" + std::to_string(i) + "=\"1\"";
        return fne::Fichier("BEE_ELEVES", "0750001A",
                            "<ELEVES><ELEVE ELEVE_ID=\"1\"" + attributs + "><NOM>Dupont</NOM></ELEVE></ELEVES>");
    };
    Importer({{"BEE_ELEVES", eleve(TLecteurSax::AttributsMaximum - 1)}});
    EXPECT_EQ(Nombre(BEE(EleveEleve)), 1);
    const auto nombre = [&](const String& ADebut) {
        return std::count_if(Base->LignesJournal.begin(), Base->LignesJournal.end(),
                             [&](const String& L) { return L.starts_with(ADebut); });
    };
    EXPECT_EQ(nombre(u"WARNING : Attribut non géré a"), 10);
    EXPECT_EQ(nombre(u"WARNING : Table TArticleDbSconetBEEEleveEleve = Noeud a"), 10);
    EXPECT_TRUE(Journalise(u"WARNING : Attribut non géré a9"));
    EXPECT_FALSE(Journalise(u"WARNING : Attribut non géré a10"));
    EXPECT_TRUE(Journalise(u"WARNING : 245 autres attributs non gérés"));

    Base = std::make_unique<TBaseSconetEssai>();
    Importer({{"BEE_ELEVES", eleve(TLecteurSax::AttributsMaximum)}});
    EXPECT_EQ(Nombre(BEE(EleveEleve)), 0);
    EXPECT_TRUE(Journalise(u"ERREUR : Un élément porte plus de 256 attributs"));
    EXPECT_EQ(nombre(u"WARNING : Attribut non géré"), 0);
    EXPECT_EQ(Base->LignesJournal.back(), u"ERREUR : Traitement impossible !");
    EXPECT_EQ(Base->Transferts, 0);
}

// A flood of unknown elements, as of attributes: the first ten of the file named once each,
// the rest counted in one line; the pupil around them read.
TEST_F(ImportSconet, AFloodOfUnknownElementsIsCountedInOneLine) {
    std::string inconnus;
    for (int i = 0; i < 100000; ++i) inconnus += "<X" + std::to_string(i % 5000) + "/>";
    Importer({{"BEE_ELEVES", fne::Fichier("BEE_ELEVES", "0750001A",
                                          "<ELEVES><ELEVE ELEVE_ID=\"1\"><NOM>Dupont</NOM>" + inconnus +
                                              "</ELEVE></ELEVES>")}});
    EXPECT_EQ(Nombre(BEE(EleveEleve)), 1);
    const auto nombre = [&](const String& ADebut) {
        return std::count_if(Base->LignesJournal.begin(), Base->LignesJournal.end(),
                             [&](const String& L) { return L.starts_with(ADebut); });
    };
    EXPECT_EQ(nombre(u"WARNING : Table TArticleDbSconetBEEEleveEleve = Noeud X"), 10);
    EXPECT_TRUE(Journalise(u"WARNING : Table TArticleDbSconetBEEEleveEleve = Noeud X9 non connu"));
    EXPECT_TRUE(Journalise(u"WARNING : … et 99990 autres noeuds non connus"));
    EXPECT_LT(Base->LignesJournal.size(), 40u);
}

TEST_F(ImportSconet, ATableTheBaseLacksIsJournaledTwiceAndReadingGoesOn) {
    Base->TablesOmises = {BEE(EleveBourse)};
    Importer({{"BEE_ELEVES", fne::Eleves()}});
    EXPECT_EQ(std::count(Base->LignesJournal.begin(), Base->LignesJournal.end(),
                         u"ERREUR : La Table BOURSES n'est pas ouverte"),
              2);
    EXPECT_EQ(Nombre(BEE(EleveAdresse)), 2);
    EXPECT_EQ(Nombre(BEE(EleveEleve)), 3);
}

TEST_F(ImportSconet, AddressesLinkOnlyThePupilsReadBeforeThem) {
    Importer({{"BEE_ELEVES",
               fne::Fichier("BEE_ELEVES", "0750001A",
                            "<ADRESSES><ADRESSE ADRESSE_ID=\"12\"/></ADRESSES><ELEVES><NOM>Orphelin</NOM>"
                            "<ELEVE ELEVE_ID=\"1\"><ADRESSE_ID>12</ADRESSE_ID></ELEVE></ELEVES>")}});
    auto* eleve = Article<TArticleDbSconetBEEEleveEleve>(u"1");
    ASSERT_NE(eleve, nullptr);
    EXPECT_EQ(eleve->GetAdresse(), nullptr);
    EXPECT_EQ(Nombre(BEE(EleveAdresse)), 1);
    // A field element where no article is open is journaled and skipped.
    EXPECT_TRUE(Journalise(u"WARNING : Champ NOM hors d'un article"));
}

TEST_F(ImportSconet, AnArticleHoldsTheFieldsOnBothSidesOfItsNestedTable) {
    // The key given as an element before the nested table, other fields after it: the nested
    // articles find their parent by that key, and the parent keeps every field.
    Importer({{"BEE_ELEVES",
               fne::Fichier(
                   "BEE_ELEVES", "0750001A",
                   "<ELEVES><ELEVE><ELEVE_ID>7</ELEVE_ID><NOM>Avant</NOM><SCOLARITE_AN_DERNIER>"
                   "<CODE_STRUCTURE>4B</CODE_STRUCTURE></SCOLARITE_AN_DERNIER><PRENOM>Apres</PRENOM>"
                   "</ELEVE></ELEVES><OPTIONS><OPTION><ELEVE_ID>7</ELEVE_ID><OPTIONS_ELEVE>"
                   "<NUM_OPTION>1</NUM_OPTION></OPTIONS_ELEVE><ELENOET>3</ELENOET></OPTION></OPTIONS>")}});
    auto* eleve = Article<TArticleDbSconetBEEEleveEleve>(u"7");
    ASSERT_NE(eleve, nullptr);
    EXPECT_EQ(eleve->GetNom(), u"Avant");
    EXPECT_EQ(eleve->GetPrenom(), u"Apres");
    auto scolarites = Articles<TArticleDbSconetBEEEleveScolariteAnDernier>();
    ASSERT_EQ(scolarites.size(), 1u);
    ASSERT_NE(scolarites[0]->GetEleve(), nullptr);
    EXPECT_EQ(scolarites[0]->GetEleve()->GetEleveId(), u"7");
    auto options = Articles<TArticleDbSconetBEEEleveOptionEleve>();
    ASSERT_EQ(options.size(), 1u);
    ASSERT_NE(options[0]->GetEleve(), nullptr);
    EXPECT_EQ(options[0]->GetEleve()->GetEleveId(), u"7");
    auto parents = Articles<TArticleDbSconetBEEEleveOption>();
    ASSERT_EQ(parents.size(), 1u);
    EXPECT_EQ(parents[0]->GetElenoet(), u"3");
    EXPECT_EQ(Nombre(BEE(EleveEleve)), 1);
}

// A field's text as a school's files write it: the blanks between its words kept however the
// parser hands them (a character reference is a chunk of its own), those around it dropped.
TEST_F(ImportSconet, AFieldKeepsTheBlanksBetweenItsWords) {
    const std::pair<const char*, const char16_t*> cas[] = {
        {"Jean&#32;Paul", u"Jean Paul"},
        {"DE&#x20;&#x20;LA&#9;TOUR", u"DE  LA\tTOUR"},
        {"D&apos;ARTAGNAN &amp; FILS", u"D'ARTAGNAN & FILS"},
        {"\r\n   Jean Paul  \r\n", u"Jean Paul"},
        {"&#32;Jean<![CDATA[ ]]>Paul&#32;", u"Jean Paul"},
    };
    std::string eleves = "<ELEVES>";
    for (size_t i = 0; i < std::size(cas); ++i)
        eleves += "<ELEVE ELEVE_ID=\"" + std::to_string(i) + "\"><PRENOM>" + cas[i].first + "</PRENOM></ELEVE>\r\n";
    Importer({{"BEE_ELEVES", fne::Fichier("BEE_ELEVES", "0750001A", eleves + "</ELEVES>")}});
    for (size_t i = 0; i < std::size(cas); ++i) {
        auto* eleve = Article<TArticleDbSconetBEEEleveEleve>(FromUtf8(std::to_string(i)));
        ASSERT_NE(eleve, nullptr) << cas[i].first;
        EXPECT_EQ(eleve->GetPrenom(), cas[i].second) << cas[i].first;
    }
}

TEST_F(ImportSconet, NestedArticlesFindThePupilOfTheirOwnEnclosingElement) {
    // Siblings under one element, a key changed between two of them, the next element's own key.
    Importer({{"BEE_ELEVES",
               fne::Fichier("BEE_ELEVES", "0750001A",
                            "<ELEVES><ELEVE ELEVE_ID=\"1\"/><ELEVE ELEVE_ID=\"2\"/></ELEVES><OPTIONS>"
                            "<OPTION ELEVE_ID=\"1\"><OPTIONS_ELEVE><NUM_OPTION>a</NUM_OPTION></OPTIONS_ELEVE>"
                            "<OPTIONS_ELEVE><NUM_OPTION>b</NUM_OPTION></OPTIONS_ELEVE><ELEVE_ID>2</ELEVE_ID>"
                            "<OPTIONS_ELEVE><NUM_OPTION>c</NUM_OPTION></OPTIONS_ELEVE></OPTION>"
                            "<OPTION ELEVE_ID=\"2\"><OPTIONS_ELEVE><NUM_OPTION>d</NUM_OPTION></OPTIONS_ELEVE>"
                            "</OPTION><OPTION ELEVE_ID=\"1\"><OPTIONS_ELEVE><NUM_OPTION>e</NUM_OPTION>"
                            "</OPTIONS_ELEVE></OPTION></OPTIONS>")}});
    const std::vector<std::pair<String, String>> attendus = {
        {u"a", u"1"}, {u"b", u"1"}, {u"c", u"2"}, {u"d", u"2"}, {u"e", u"1"}};
    EXPECT_EQ(OptionsEtEleves(), attendus);
}

TEST_F(ImportSconet, ANestedTableReadAgainAfterARefusedOrEmptyOneHasOnlyItsOwnArticles) {
    // The readers of nested tables are kept and handed to the next table of their class: after
    // an option refused for an unknown pupil, an empty one, a table of another class in between
    // and a second section of the same tables, each article still has its own values and pupil.
    Importer({{"BEE_ELEVES",
               fne::Fichier("BEE_ELEVES", "0750001A",
                            "<ELEVES><ELEVE ELEVE_ID=\"1\"><NOM>Premier</NOM></ELEVE></ELEVES><OPTIONS>"
                            "<OPTION ELEVE_ID=\"9\"><OPTIONS_ELEVE><NUM_OPTION>a</NUM_OPTION></OPTIONS_ELEVE>"
                            "</OPTION><OPTION ELEVE_ID=\"1\"><OPTIONS_ELEVE/><OPTIONS_ELEVE><NUM_OPTION>b"
                            "</NUM_OPTION></OPTIONS_ELEVE></OPTION></OPTIONS><ELEVES><ELEVE ELEVE_ID=\"2\">"
                            "<SCOLARITE_AN_DERNIER/><NOM>Second</NOM><SCOLARITE_AN_DERNIER><CODE_STRUCTURE>4B"
                            "</CODE_STRUCTURE></SCOLARITE_AN_DERNIER></ELEVE></ELEVES><OPTIONS><OPTION "
                            "ELEVE_ID=\"2\"><OPTIONS_ELEVE><NUM_OPTION>c</NUM_OPTION></OPTIONS_ELEVE></OPTION>"
                            "</OPTIONS>")}});
    const std::vector<std::pair<String, String>> attendus = {{u"", u"1"}, {u"b", u"1"}, {u"c", u"2"}};
    EXPECT_EQ(OptionsEtEleves(), attendus);
    std::vector<std::pair<String, String>> scolarites;
    for (auto* scolarite : Articles<TArticleDbSconetBEEEleveScolariteAnDernier>())
        scolarites.emplace_back(scolarite->GetCodeStructure(),
                                scolarite->GetEleve() ? scolarite->GetEleve()->GetEleveId() : u"?");
    const std::vector<std::pair<String, String>> scolaritesAttendues = {{u"", u"2"}, {u"4B", u"2"}};
    EXPECT_EQ(scolarites, scolaritesAttendues);
    auto* second = Article<TArticleDbSconetBEEEleveEleve>(u"2");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetNom(), u"Second");
    EXPECT_EQ(Nombre(BEE(EleveEleve)), 2);
    EXPECT_EQ(Nombre(BEE(EleveOption)), 3);
}

TEST_F(ImportSconet, FilesOfTwoEstablishmentsAreRefusedBeforeTransfer) {
    Importer({{"BEE_ELEVES", fne::Eleves("0750001A")}, {"BEE_STRUCTURES", fne::Structures("0750009Z")}});
    EXPECT_EQ(Base->Terminaisons, 0);
    EXPECT_EQ(Base->LignesJournal.back(), u"ERREUR : Traitement impossible !");

    // Without traces the failure is a message; the geography takes no part in the check.
    Base = std::make_unique<TBaseSconetEssai>();
    Importer({{"BEE_ELEVES", fne::Eleves("0750001A")}, {"BEE_STRUCTURES", fne::Structures("0750009Z")}},
             false);
    ASSERT_EQ(Base->Messages.size(), 1u);
    EXPECT_EQ(Base->Messages[0],
              std::make_pair(String(u"Tous les fichiers ne concernent pas le même établissement !"),
                             String(u"Traitement impossible !")));
    EXPECT_TRUE(Base->LignesJournal.empty());

    Base = std::make_unique<TBaseSconetEssai>();
    Importer({{"BEE_ELEVES", fne::Eleves()}, {"BEE_GEOGRAPHIQUE", fne::Geographie()}}, false);
    EXPECT_TRUE(Base->Messages.empty());
    EXPECT_EQ(Base->Terminaisons, 1);
    EXPECT_EQ(Base->UAJ, u"0750001A");
}

TEST_F(ImportSconet, AMissingFileStopsTheImport) {
    Base->Chemins[u"BEE_GEOGRAPHIQUE"] = Dossier.Ecrire("g.xml", fne::Geographie());
    Base->Chemins[u"BEE_COMMUN"] = CheminDeSysteme(Dossier.Chemin + "/absent.xml");
    Base->Chemins[u"BEE_ELEVES"] = Dossier.Ecrire("e.xml", fne::Eleves());
    bool abandon;
    ComPtr<IErreurStatut> erreur;
    Base->Importer(abandon, erreur);
    ASSERT_EQ(Base->Messages.size(), 1u);
    EXPECT_EQ(Base->Messages[0].first, u"Le fichier " + Base->Chemins[u"BEE_COMMUN"] + u" n'existe pas !");
    EXPECT_EQ(Nombre(BEE(EleveEleve)), 0); // no later file read
    EXPECT_EQ(Nombre(BEE(GeoCommune)), 1);
    EXPECT_EQ(Base->Transferts, 0);
}

TEST_F(ImportSconet, AHostileFileIsCorruptedAndNothingIsTransferred) {
    const String secret = Dossier.Ecrire("secret.txt", "SECRET-7731");
    const std::string entete = "<?xml version=\"1.0\"?><!DOCTYPE BEE_ELEVES [";
    std::string laughs = entete + "<!ENTITY a \"lollollollollol\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">";
    laughs += "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]><BEE_ELEVES><X>&c;</X></BEE_ELEVES>";
    std::string profond = "<BEE_ELEVES>";
    for (int i = 0; i < 10000; ++i) profond += "<DONNEES>";
    const std::string valide = fne::Eleves();
    const std::pair<const char*, std::string> cas[] = {
        {"external entity", entete + "<!ENTITY s SYSTEM \"file://" + CheminSysteme(secret) +
                                "\">]><BEE_ELEVES>" + fne::Parametres("0750001A") +
                                "<DONNEES><ELEVES><ELEVE ELEVE_ID=\"1\"><NOM>&s;</NOM>"
                                "</ELEVE></ELEVES></DONNEES></BEE_ELEVES>"},
        {"billion laughs", laughs},
        {"wrong declared encoding",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><BEE_ELEVES><X>\xE9t\xE9</X></BEE_ELEVES>"},
        {"truncated", valide.substr(0, valide.size() / 2)},
        {"10,000 nested levels", profond},
        {"over the size cap", valide},
    };
    const int64_t taille = TLecteurSax::TailleMaximaleFichier;
    for (const auto& [nom, octets] : cas) {
        SCOPED_TRACE(nom);
        TLecteurSax::TailleMaximaleFichier = std::string_view(nom) == "over the size cap" ? 1024 : taille;
        Base = std::make_unique<TBaseSconetEssai>();
        Importer({{"BEE_ELEVES", octets}});
        TLecteurSax::TailleMaximaleFichier = taille;
        EXPECT_EQ(Base->Transferts, 0);
        EXPECT_EQ(Base->Terminaisons, 0);
        EXPECT_EQ(Base->LignesJournal.back(), u"ERREUR : Traitement impossible !");
        for (const String& l : Base->LignesJournal) EXPECT_EQ(l.find(u"SECRET"), String::npos) << ToUtf8(l);
        EXPECT_EQ(Nombre(BEE(EleveEleve)), 0);

        Base = std::make_unique<TBaseSconetEssai>();
        TLecteurSax::TailleMaximaleFichier = std::string_view(nom) == "over the size cap" ? 1024 : taille;
        Importer({{"BEE_ELEVES", octets}}, false);
        TLecteurSax::TailleMaximaleFichier = taille;
        ASSERT_EQ(Base->Messages.size(), 1u);
        EXPECT_EQ(Base->Messages[0].first, u"BEE_ELEVES.xml est corrompu.");
        EXPECT_EQ(Base->Messages[0].second, u"Traitement impossible !");
    }
}

TEST_F(ImportSconet, ACorruptedFileLeavesNothingOfItsOwnAfterTheFilesReadBefore) {
    // Cut after its pupils (an unknown attribute among them) and its options were read.
    const std::string eleves = fne::Eleves();
    const std::string coupe = eleves.substr(0, eleves.find("<STRUCTURES>"));
    Importer({{"BEE_NOMENCLATURES", fne::Nomenclatures()}, {"BEE_ELEVES", coupe}});
    EXPECT_EQ(Nombre(BEE(NomencMEF)), 1);
    EXPECT_EQ(Nombre(BEE(EleveEleve)), 0);
    EXPECT_EQ(Nombre(BEE(EleveOptionEleve)), 0);
    EXPECT_EQ(Nombre(BEE(EleveScolariteAnDernier)), 0);
    EXPECT_FALSE(Journalise(u"Lecture des données ELEVES."));
    EXPECT_FALSE(Journalise(u"WARNING : Attribut non géré AUTRE"));
    EXPECT_TRUE(Journalise(u"Lecture des données MEFS."));
    EXPECT_EQ(Base->LignesJournal.back(), u"ERREUR : Traitement impossible !");
    EXPECT_EQ(Base->Transferts, 0);
}

TEST_F(ImportSconet, TheProbeReadsOnlyTheHeadOfAFile) {
    TBaseSconetEssai base;
    base.CreerFichiers();
    std::vector<TFichierXML*> candidats;
    for (auto& f : base.Fichiers) candidats.push_back(f.get());
    struct Cas {
        const char* Nom;
        std::string Octets;
        const char16_t* Racine;
        const char16_t* UAJ;
        bool Date;
        bool Adresse;
    };
    const Cas cas[] = {
        // Stops at DATE_EXPORT: what follows is never read.
        {"pupils", fne::Fichier("BEE_ELEVES", "0750001A", "").substr(0, 200) + "<<<", u"BEE_ELEVES",
         u"0750001A", true, false},
        {"guardians with an address", fne::Responsables(), u"BEE_RESPONSABLES", u"0750001A", true, true},
        {"guardians without", fne::Fichier("BEE_RESPONSABLES", "0750001A", "<PERSONNES/>"),
         u"BEE_RESPONSABLES", u"0750001A", true, false},
        {"not a national file",
         "<AUTRE><PARAMETRES><UAJ>X</UAJ><DATE_EXPORT>14/09/2010</DATE_EXPORT></PARAMETRES></AUTRE>",
         u"AUTRE", u"", false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TInfosFichierSconet infos;
        String message;
        ASSERT_TRUE(TBaseDbXMLSconet::LireInfosFichier(Dossier.Ecrire("p.xml", c.Octets), candidats, nullptr,
                                                       message, infos));
        EXPECT_EQ(infos.Racine, c.Racine);
        EXPECT_EQ(infos.UAJ, c.UAJ);
        EXPECT_EQ(infos.DateExport.Valeur, c.Date ? EncodeDate(2010, 9, 14).Valeur : 0.0);
        EXPECT_EQ(infos.PresenceAdresse, c.Adresse);
    }
}

#undef BEE

} // namespace
