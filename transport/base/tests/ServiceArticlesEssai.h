#pragma once
// What the tests of the base's transport share: a service whose parameters are articles of the
// test table (alone, chosen by a genre, inside a record, in an array, as a result), its
// implementation on a server base, and a server and a client that talk through bytes. The two
// bases hold the same articles under the same idents at other numbers, plus one article the
// server does not know. The service's stub is made in SerialisateursArticles_test.cpp.

#include "storage/tests/BaseEssai.h"
#include "transport/base/GestionDonneesAnnexesBaseXi.h"
#include "transport/base/SerialisateursArticles.h"
#include "transport/invocation/tests/ServiceEssai.h"

enum TypeGenreArticleEssai : uint8_t { gaeArticle, gaeLibre, gaeAutre };
TLX_ENUM(TypeGenreArticleEssai, gaeArticle, gaeLibre, gaeAutre)

struct TypeDesignationEssai {
    TypeGenreArticleEssai Genre;
    uint32_t Numero;
};
TLX_RECORD(TypeDesignationEssai, Genre, Numero)

TLX_SERVICE(IServiceArticlesEssai, "{5D2A7C14-93E8-4B61-A0F5-2C8E19B7D346}",
    (uint32_t, Echanger, (Entree, uint32_t, ANumero), (Sortie, String, ANom)),
    (void, Designer, (Entree, TypeGenreArticleEssai, AGenre), (Var, uint32_t, ANumero), (Sortie, String, ANom)),
    (void, DesignerFiche, (Var, TypeDesignationEssai, AFiche), (Sortie, String, ANom)),
    (String, Noms, (Const, std::vector<uint32_t>, ANumeros)),
    (uint32_t, Ajouter, (Const, String, ANom), (Entree, bool, AEchouer), (Sortie, bool, ASimulation)))

// The number of the article of that name; 0 when none.
inline uint32_t NumeroArticleEssai(TBaseXiEssai* ABase, const String& ANom) {
    for (uint32_t n : *ABase->Articles)
        if (ABase->Articles->Lire(n).Nom == ANom) return n;
    return 0;
}

// Works on the server's table: articles "A" and "B" trade places, free numbers move on by one.
class TServiceArticlesEssai : public TObjetInterfacable, public virtual IServiceArticlesEssai {
public:
    explicit TServiceArticlesEssai(TBaseXiEssai* ABase) : TObjetInterfacable(true), Base(ABase) {}
    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<IServiceArticlesEssai>(this, IID, Obj) || TObjetInterfacable::ChercherInterface(IID, Obj);
    }

    uint32_t Echanger(uint32_t ANumero, String& ANom) override {
        ANom = ANumero ? Base->Articles->Lire(ANumero).Nom : String();
        return ANumero ? NumeroArticleEssai(Base, ANom == u"A" ? u"B" : u"A") : 0;
    }
    void Designer(TypeGenreArticleEssai AGenre, uint32_t& ANumero, String& ANom) override {
        if (AGenre == gaeArticle) {
            ANumero = Echanger(ANumero, ANom);
            return;
        }
        ANom = Format(u"libre %d", int32_t(ANumero));
        ++ANumero;
    }
    void DesignerFiche(TypeDesignationEssai& AFiche, String& ANom) override { Designer(AFiche.Genre, AFiche.Numero, ANom); }
    String Noms(const std::vector<uint32_t>& ANumeros) override {
        String noms;
        for (uint32_t n : ANumeros) noms += Base->Articles->Lire(n).Nom;
        return noms;
    }
    uint32_t Ajouter(const String& ANom, bool AEchouer, bool& ASimulation) override {
        ASimulation = Base->GestionnaireTransactions()->EstEnSimulation();
        const uint32_t numero = Base->Articles->Ajouter(ANom, 0);
        if (AEchouer) throw EExceptionSerialisable(u"refusé");
        return numero;
    }

    TBaseXiEssai* Base;
};

// The service's descriptor with its article parameters on ATable.
inline ComPtr<IInfoServiceInvocable> InfoServiceArticlesEssai(TXiClientServeur_* ATable) {
    ComPtr<IInfoServiceInvocable> info(new TInfoServiceInvocableAuto(IServiceArticlesEssai::Declaration()));
    DeclarerParametreNumeroArticle(info.get(), u"Echanger", u"ANumero", ATable);
    DeclarerParametreNumeroArticle(info.get(), u"Echanger", u"Result", ATable);
    DeclarerParametreNumeroEtGenreArticle(info.get(), u"Designer", u"ANumero", {ATable, nullptr}, u"AGenre");
    DeclarerParametreNumeroEtGenreArticle(info.get(), u"DesignerFiche", u"AFiche.Numero", {ATable, nullptr},
                                          u"AFiche.Genre");
    DeclarerParametreNumeroArticle(info.get(), u"Noms", u"ANumeros.Elements", ATable);
    DeclarerParametreNumeroArticle(info.get(), u"Ajouter", u"Result", ATable);
    return info;
}

// A server base with "A" (ident 1) and "B" (ident 2); a client base with "C" (ident 3, unknown
// to the server), "B" and "A", so that each shared article has another number there. The server's
// default list holds the service with the annex handler of the server's base; the client calls it
// through a proxy whose transport sends the annex bytes of the client's base.
struct TPaireArticlesEssai {
    TPaireArticlesEssai() {
        Serveur.Creer(Dossier.Nom("serveur.tlx"));
        Client.Creer(Dossier.Nom("client.tlx"));
        Serveur.AjouterValide(u"A", 1);
        Serveur.AjouterValide(u"B", 2);
        for (uint32_t ident : {3u, 2u, 1u}) {
            Client.BaseXi->Articles->SetCompteurIdent(ident - 1);
            Client.AjouterValide(ident == 3 ? u"C" : ident == 2 ? u"B" : u"A", 0);
        }
        Client.BaseXi->Articles->SetCompteurIdent(3);

        ServeurI.ListeParDefaut = &Liste;
        ServeurI.SetContexte(Serveur.Net->Contexte());
        ClientI.SetContexte(Client.Net->Contexte());
        Service = new TServiceArticlesEssai(Serveur.BaseXi.get());
        ComPtr<IInfoServiceInvocable> infoServeur = InfoServiceArticlesEssai(Serveur.BaseXi->Articles);
        ComPtr<IProxyServiceInvocable> proxyServeur(new TProxyGeneriqueServiceInvocable(infoServeur.get(), false, 10));
        proxyServeur->SetService(Service.get());
        Liste.AjouterProxy(proxyServeur.get());
        Liste.SetGestionDonneesAnnexes(ComPtr<IGestionDonneesAnnexes>(new TGestionDonneesAnnexesBaseXi(Serveur.BaseXi.get())).get());

        ComPtr<IInfoServiceInvocable> infoClient = InfoServiceArticlesEssai(Client.BaseXi->Articles);
        Proxy = new TProxyGeneriqueServiceInvocable(infoClient.get(), false, 10);
        ComPtr<TInvocateurServiceInterlocuteur> transport(new TInvocateurServiceInterlocuteur(&ClientI, TGUID{}));
        transport->SetGestionDonneesAnnexes(ComPtr<IGestionDonneesAnnexes>(new TGestionDonneesAnnexesBaseXi(Client.BaseXi.get())).get());
        Proxy->SetInvocateur(transport.get());
        Distant = Supports<IServiceArticlesEssai>(Proxy);
    }

    uint32_t NumeroServeur(const String& ANom) const { return NumeroArticleEssai(Serveur.BaseXi.get(), ANom); }
    uint32_t NumeroClient(const String& ANom) const { return NumeroArticleEssai(Client.BaseXi.get(), ANom); }

    TDossierEssai Dossier;
    TPersonnalisationEssai Perso;
    TCoupleEssai Serveur{&Perso};
    TCoupleEssai Client{&Perso};
    TInterlocuteurBoucleEssai ServeurI{2, nullptr};
    TInterlocuteurBoucleEssai ClientI{3, &ServeurI};
    TListeProxiesServicesInvocables Liste;
    ComPtr<TServiceArticlesEssai> Service;
    ComPtr<IProxyServiceInvocable> Proxy;
    ComPtr<IServiceArticlesEssai> Distant;
};
