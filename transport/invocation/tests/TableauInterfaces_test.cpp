// Dynamic arrays of interfaces as service parameters: a count, then each element as an
// interface parameter travels (class identity and content, "NIL" for none).

#include "transport/invocation/SerialisateursParametres.h"
#include "transport/invocation/tests/ServiceEssai.h"

TLX_SERVICE(IServiceEssaiTableauInterfaces, "{6B0E4D27-58C3-4A1F-9D72-3E8B1C0F5A46}",
    (void, Lister, (Entree, int32_t, ANombre), (Sortie, std::vector<ComPtr<IResultat>>, ATableau)),
    (int32_t, Compter, (Const, std::vector<ComPtr<IResultat>>, ATableau)))
TLX_SERVICE_IMPL(IServiceEssaiTableauInterfaces)

namespace {

// Lister answers ANombre results labelled "0", "1"...; the last one is none.
class TServiceEssaiTableauInterfaces : public TObjetInterfacable, public virtual IServiceEssaiTableauInterfaces {
public:
    TServiceEssaiTableauInterfaces() : TObjetInterfacable(true) {}
    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<IServiceEssaiTableauInterfaces>(this, IID, Obj) ||
               TObjetInterfacable::ChercherInterface(IID, Obj);
    }
    void Lister(int32_t ANombre, std::vector<ComPtr<IResultat>>& ATableau) override {
        ATableau.clear();
        for (int32_t i = 0; i < ANombre; ++i)
            ATableau.push_back(i + 1 == ANombre ? nullptr : ComPtr<IResultat>(new TErreur(Format(u"%d", i))));
    }
    int32_t Compter(const std::vector<ComPtr<IResultat>>& ATableau) override {
        int32_t n = 0;
        for (const auto& r : ATableau) n += r ? 1 : 0;
        return n;
    }
};

TInfoParametreServiceInvocable* ParametreTableauInterfaces(IInfoServiceInvocable* AInfo) {
    return AInfo->GetInfoMethodeDeNom(u"Lister")->GetInfoParametre(u"ATableau");
}

} // namespace

TEST(TableauInterfaces, WireFormIsACountThenEachInterfaceByIdentity) {
    ComPtr<IInfoServiceInvocable> info(new TInfoServiceInvocableAuto(IServiceEssaiTableauInterfaces::Declaration()));
    TInfoParametreServiceInvocable* parametre = ParametreTableauInterfaces(info.get());
    ASSERT_TRUE(parametre);
    const struct {
        const char* Cas;
        std::vector<ComPtr<IResultat>> Valeur;
        TBytes Octets;
    } cas[] = {
        {"empty", {}, Hex("00 00 00 00")},
        {"one, then none", {ComPtr<IResultat>(new TErreur(u"é")), nullptr},
         // The error: its sub-results' count (0), then its message.
         Hex("02 00 00 00") + Chaine("TERREUR") + Hex("00 00 00 00") + Chaine("é") + Chaine("NIL")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        TMemoryStream flux;
        TBinaryFormatter formateur(nullptr, true, &flux, false);
        parametre->EcrireValeurEx(&c.Valeur, &formateur, false);
        EXPECT_EQ(Contenu(flux), c.Octets);

        flux.SetPosition(0);
        std::vector<ComPtr<IResultat>> lu{ComPtr<IResultat>(new TErreur(u"avant"))};
        parametre->LireValeurEx(&lu, &formateur, false);
        EXPECT_EQ(flux.Position(), flux.Size());
        ASSERT_EQ(lu.size(), c.Valeur.size());
        for (size_t i = 0; i < lu.size(); ++i)
            EXPECT_EQ(LibelleResultatEssai(lu[i]), LibelleResultatEssai(c.Valeur[i]));
    }
}

// A count the stream cannot hold, or a negative one, is refused before anything is made.
TEST(TableauInterfaces, ReadingRefusesImpossibleCounts) {
    ComPtr<IInfoServiceInvocable> info(new TInfoServiceInvocableAuto(IServiceEssaiTableauInterfaces::Declaration()));
    TInfoParametreServiceInvocable* parametre = ParametreTableauInterfaces(info.get());
    for (const TBytes& octets : {Hex("FF FF FF 7F") + TBytes(16, 0), Hex("FF FF FF FF")}) {
        TMemoryStream flux;
        Remplir(flux, octets);
        TBinaryFormatter formateur(nullptr, true, &flux, false);
        std::vector<ComPtr<IResultat>> lu;
        EXPECT_THROW(parametre->LireValeurEx(&lu, &formateur, false), EReadError);
        EXPECT_TRUE(lu.empty());
    }
}

// Through a proxy and a pair of interlocutors: an out array and a const array.
TEST(TableauInterfaces, ArraysGoAndComeBackThroughAProxy) {
    TInterlocuteurBoucleEssai serveur{2, nullptr};
    TInterlocuteurBoucleEssai client{3, &serveur};
    TListeProxiesServicesInvocables liste;
    serveur.ListeParDefaut = &liste;
    ComPtr<TServiceEssaiTableauInterfaces> service(new TServiceEssaiTableauInterfaces);
    ComPtr<IInfoServiceInvocable> info(new TInfoServiceInvocableAuto(IServiceEssaiTableauInterfaces::Declaration()));
    ComPtr<IProxyServiceInvocable> recense(new TProxyGeneriqueServiceInvocable(info.get(), false, 10));
    recense->SetService(service.get());
    liste.AjouterProxy(recense.get());
    ComPtr<IProxyServiceInvocable> proxy(new TProxyGeneriqueServiceInvocable(info.get(), false, 10));
    proxy->SetInvocateur(ComPtr<IInvocateurService>(new TInvocateurServiceInterlocuteur(&client, TGUID{})).get());
    ComPtr<IServiceEssaiTableauInterfaces> distant = Supports<IServiceEssaiTableauInterfaces>(proxy);
    ASSERT_TRUE(distant);

    std::vector<ComPtr<IResultat>> tableau{ComPtr<IResultat>(new TErreur(u"ancien"))};
    distant->Lister(3, tableau);
    ASSERT_EQ(tableau.size(), 3u);
    EXPECT_EQ(LibelleResultatEssai(tableau[0]), u"0");
    EXPECT_EQ(LibelleResultatEssai(tableau[1]), u"1");
    EXPECT_FALSE(tableau[2]);
    EXPECT_EQ(distant->Compter(tableau), 2);
    EXPECT_EQ(distant->Compter({}), 0);
}

// The parameter's own description names the element's interface, and reads back as such.
TEST(TableauInterfaces, DescriptionCarriesTheElementsGuid) {
    ComPtr<IInfoServiceInvocable> info(new TInfoServiceInvocableAuto(IServiceEssaiTableauInterfaces::Declaration()));
    TInfoParametreServiceInvocable* parametre = ParametreTableauInterfaces(info.get());
    TInfoParametreServiceInvocable* element = info->GetInfoMethodeDeNom(u"Lister")->GetInfoParametre(u"ATableau.Elements");
    ASSERT_TRUE(element);
    auto* interface = ObjetDe<TSerialisateurParametreInterface>(element->FSerialisateur);
    ASSERT_TRUE(interface);
    EXPECT_EQ(interface->Guid(), IResultat::IID);
    EXPECT_EQ(parametre->TailleMemoireEx(), 4);
}
