// Documents and page sets: a page belongs to one document, the unnamed document, the output
// range bounds, the set operations.

#include "printing/commun/DocumentsImpression.h"
#include "printing/commun/ExceptionsImpression.h"

#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

TEST(DocumentsImpression, UnePageNAppartientQuAUnDocument) {
    TListeDocuments l;
    EXPECT_TRUE(l.AjouterPage(u"Martin", 3, poPortrait));
    EXPECT_FALSE(l.AjouterPage(u"Durand", 3, poPortrait));
    EXPECT_EQ(l.Count(), 1);
    EXPECT_TRUE(l.AjouterPage(u"  ", 1, poLandscape));
    EXPECT_TRUE(l.AjouterPage(u"", 2, poLandscape));
    EXPECT_EQ(l.Count(), 2);
    EXPECT_EQ(l.GetValeur(1)->FNom, TListeDocuments::RS_DocumentSansNom);
    EXPECT_EQ(l.GetValeur(1)->Pages.Count(), 2);
    EXPECT_EQ(l.GetValeur(2), nullptr);
    EXPECT_EQ(l.DocumentUnique().Pages, TypeEnsemblePages::De({1, 2, 3}));
    EXPECT_EQ(l.NumeroPremierePage(), 1);
    EXPECT_EQ(l.NumeroDernierePage(), 3);
}

TEST(DocumentsImpression, BornesDeLaPlage) {
    TListeDocuments l;
    for (int32_t p = 1; p <= 5; ++p) l.AjouterPage(u"A", p, poPortrait);
    l.SetPremierePage(9);
    EXPECT_EQ(l.NumeroPremierePage(), 5);
    EXPECT_EQ(l.NumeroDernierePage(), 5);
    l.SetDernierePage(0);
    EXPECT_EQ(l.NumeroDernierePage(), 1);
    EXPECT_EQ(l.NumeroPremierePage(), 1);
    l.Clear();
    EXPECT_EQ(l.Count(), 0);
    EXPECT_EQ(l.NumeroDernierePage(), 0);
}

TEST(DocumentsImpression, EnsemblesDePages) {
    const auto e = TypeEnsemblePages::De({1, 4, 7});
    EXPECT_EQ(e.GetValVerifiee(-1).FNumeroPage, 7);
    EXPECT_THROW(e.GetValVerifiee(3), ERangeError);
    EXPECT_EQ(TypeEnsemblePages::De({1, 2, 3}) ^ TypeEnsemblePages::De({2, 5}), TypeEnsemblePages::De({1, 3, 5}));
    EXPECT_TRUE(TypeEnsemblePages::De({2}) < TypeEnsemblePages::De({1, 2}));
    EXPECT_FALSE(TypeEnsemblePages::De({1, 2}) < TypeEnsemblePages::De({1, 2}));
    auto f = e;
    EXPECT_EQ(f.Add(TypeEnsemblePages::De({2, 4, 9})), 2);
    EXPECT_EQ(e.Count(), 3); // a value: the copy changed alone
    EXPECT_FALSE(f.Add(TPage{4, poLandscape}));
    f.Delete(1, 3);
    EXPECT_EQ(f, TypeEnsemblePages::De({1, 7, 9}));
}

// Messages shown through the simple-message stack, recorded.
std::vector<String> GMessages;
int32_t Noter(const String& AMessage, const String&, TypeGenreMessageSimple) {
    GMessages.push_back(AMessage);
    return 1;
}

TEST(ExceptionsImpression, LeGenreDecideDeCeQuiEstMontre) {
    ComPtr<IPileGestionMessageSimple> pile = new TPileGestionMessageSimple(
        ComPtr<IGestionMessageSimple>(new TGestionMessageSimpleCallback(&Noter, false, nullptr)).get());
    TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, pile.get());
    struct TCas {
        std::function<void()> Lever;
        bool Traite;
        const char16_t* Montre;
    };
    const TCas cas[] = {
        {[] { throw EExceptionImpressionInterruption(u"stop"); }, true, nullptr},
        {[] { throw EExceptionImpressionAucuneDonnee(); }, true, u"Aucune donnée à imprimer !"},
        {[] { throw EExceptionImpressionErreur(u"bloc"); }, true, nullptr},
        {[] { throw EExceptionImpressionAnnoncee(u"Page trop petite"); }, true, u"Page trop petite"},
        {[] { throw EExceptionImpression(u"panne"); }, false, nullptr},
        {[] { throw EAbortImpressionSource(u"source"); }, false, nullptr},
        {[] { throw std::runtime_error("autre"); }, false, nullptr},
    };
    for (const TCas& c : cas) {
        GMessages.clear();
        try {
            c.Lever();
        } catch (const std::exception& e) {
            EXPECT_EQ(TExceptionImpression::Traiter(e), c.Traite) << e.what();
        }
        EXPECT_EQ(GMessages, c.Montre ? std::vector<String>{c.Montre} : std::vector<String>{});
    }
    TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
}

} // namespace
