#include "exchange/exports/FluxImportExport.h"

#include "foundation/rtl/Streams.h"

#include <gtest/gtest.h>

namespace {

ComPtr<IFluxImportExport> Flux(const String& ANom) {
    return ComPtr<IFluxImportExport>(new TFluxImportExport(ANom, u"", 0.0, true, new TMemoryStream));
}

} // namespace

TEST(CollectionFluxImportExport, NamesAreUniqueRegardlessOfAsciiCase) {
    ComPtr<ICollectionFluxImportExport> collection(new TCollectionFluxImportExport);
    const auto premier = Flux(u"tlx_eleve.dbf");
    EXPECT_TRUE(collection->Ajouter(premier.get()));
    EXPECT_FALSE(collection->Ajouter(Flux(u"TLX_ELEVE.DBF").get()));
    EXPECT_TRUE(collection->Ajouter(Flux(u"TLX_ÉLÈVE.DBF").get())); // only A-Z fold
    EXPECT_EQ(collection->Count(), 2);
    EXPECT_TRUE(collection->Existe(u"Tlx_Eleve.DBF"));
    EXPECT_FALSE(collection->Existe(u"TLX_ELEVE"));
    ComPtr<IFluxImportExport> trouve;
    collection->Chercher(u"TLX_Eleve.dbf", trouve);
    EXPECT_EQ(trouve.get(), premier.get());
    collection->Chercher(u"absent", trouve);
    EXPECT_FALSE(trouve);
}

TEST(CollectionFluxImportExport, ItemsAndEnumerationKeepInsertionOrder) {
    ComPtr<ICollectionFluxImportExport> collection(new TCollectionFluxImportExport);
    for (const char16_t* nom : {u"B.DBF", u"A.DBF", u"C.DBF"}) collection->Ajouter(Flux(nom).get());
    std::vector<String> noms;
    for (auto e = collection->GetEnumerator(); e.MoveNext();) noms.push_back(e.Current()->GetNom());
    EXPECT_EQ(noms, (std::vector<String>{u"B.DBF", u"A.DBF", u"C.DBF"}));
    ComPtr<IFluxImportExport> flux;
    collection->GetItem(2, flux);
    EXPECT_EQ(flux->GetNom(), u"C.DBF");
    collection->GetItem(collection->Count(), flux);
    EXPECT_FALSE(flux);
    collection->GetItem(-1, flux);
    EXPECT_FALSE(flux);
}
