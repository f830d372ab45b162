// Every interface of the checked-in table called by a logged-in client through the data server,
// on a base wired as the server wires its published base (every service of the registry): an
// operation that only reads is called with empty values, and answers or refuses the empty
// article; an interface without one has its first operation that sends values sent without them,
// which the service's proxy refuses while reading them, before anything runs. An in-process interface, or one the base serves to local
// callers only, refuses the peer. Either way the
// call has found the interface and its operation: never "Service non recensé" nor an unknown
// method.

#include "platform/Locale.h"
#include "server/donnees/InstanciateurBaseServeur.h"
#include "services/tests/ServeurServicesEssai.h"
#include "foundation/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

using namespace essai_serveur;

// The people fixture's base with every service the server's instantiator creates for its
// published base, as it creates them.
struct TBaseCableeEssai : TBasePersonnesEssai {
    TBaseCableeEssai() {
        Liste->Vider();
        TRegistreServicesBase::CreerServices(Liste.get(), Couple.Net.get(), Couple.BaseXi.get(), true);
    }
};

struct TInterfaceTable {
    std::string Nom;
    TGUID Guid;
    bool EnProcessus;
};

// The interfaces of the table a client may address: not the parents the family's services share
// (…CP), nor the notifications the clients serve, nor the ones not served yet.
std::vector<TInterfaceTable> InterfacesAdressables() {
    static const std::set<std::string> kNonAdressables = {"INotifieurCSSubstitut", "IServiceProfilsMessagerie"};
    std::ifstream fichier(TLX_TEST_DATA "/tests/data/declarations.txt");
    EXPECT_TRUE(fichier.good());
    std::vector<TInterfaceTable> interfaces;
    for (std::string ligne; std::getline(fichier, ligne);) {
        if (ligne.empty() || ligne[0] != 'I') continue;
        std::istringstream mots(ligne);
        std::string nom, guid, parent, nombre;
        mots >> nom >> guid >> parent;
        const bool enProcessus = bool(mots >> nombre);
        if (nom.ends_with("CP") || kNonAdressables.contains(nom)) continue;
        interfaces.push_back({nom, StringToGUID(FromUtf8(guid)), enProcessus});
    }
    return interfaces;
}

// The operation of a declaration to call: the first that only reads (its number, true), else the
// first that sends a value (its number, false); 0 when it has neither.
std::pair<int32_t, bool> OperationAAppeler(const TDeclarationService& ADeclaration) {
    int32_t envoyant = 0;
    size_t premier = 0;
    for (size_t i = 0; i < ADeclaration.Methodes.size(); ++i) {
        const TDeclarationMethode& m = ADeclaration.Methodes[i];
        const int32_t numero = int32_t(i) + 3;
        bool envoie = false;
        for (const TDeclarationParametre& p : ADeclaration.Parametres.subspan(premier, size_t(m.NombreParametres)))
            envoie = envoie || p.Passage != gpSortie;
        premier += size_t(m.NombreParametres);
        if (NiveauAccesService(ADeclaration.Guid, numero) == NAC_Consultation) return {numero, true};
        if (envoie && !envoyant) envoyant = numero;
    }
    return {envoyant, false};
}

// Calls operation ANumero through the proxy's marshalling with empty values (the result and the
// out-parameters are freed after).
void AppelerAVide(IProxyServiceInvocable* AProxy, int32_t ANumero) {
    auto* proxy = ObjetDe<TProxyGeneriqueServiceInvocable>(AProxy);
    const TInfoMethodeServiceInvocable* methode = proxy->Concentrateur()->Info()->GetInfoMethodeDIndice(ANumero);
    std::vector<std::unique_ptr<TConteneurParametre, std::function<void(TConteneurParametre*)>>> conteneurs;
    std::vector<void*> cadre(size_t(methode->GetNombreParametres() + methode->FDecalageCadre), nullptr);
    for (int32_t k = 0; k < methode->GetNombreParametres(); ++k) {
        const TInfoParametreServiceInvocable* p = methode->GetIEmeInfoParametre(k);
        conteneurs.emplace_back(p->CreerConteneurEx(), [p](TConteneurParametre* c) { p->DetruireConteneurEx(c, true); });
        cadre[size_t(k + methode->FDecalageCadre)] = conteneurs.back()->Valeur();
    }
    proxy->Concentrateur()->Invoquer(ANumero, cadre.data());
}

class ServicesBaseDistants : public essai_services::TServeurBaseEssai<TBaseCableeEssai> {};

TEST_F(ServicesBaseDistants, EveryInterfaceOfTheTableAnswersARemoteClient) {
    TClientServeurEssai& client = NouveauClient();
    ASSERT_EQ(client.SeConnecter(u"SPR", u"secret"), AutoriseModif);
    const String illisible = rtl_messages::SReadError;
    const String local = u"L'invocation à distance n'est pas autorisée pour ce type de service";
    size_t lectures = 0, refus = 0;
    for (const TInterfaceTable& i : InterfacesAdressables()) {
        SCOPED_TRACE(i.Nom);
        if (i.EnProcessus) {
            EXPECT_EQ(ToUtf8(MessageDuRefus([&] { AppelerEnProcessusADistance(client, i.Guid); })), ToUtf8(local));
            continue;
        }
        const TDeclarationService* declaration = DeclarationServiceDe(i.Guid);
        ASSERT_TRUE(declaration);
        const auto operation = OperationAAppeler(*declaration);
        const auto numero = operation.first;
        const bool lecture = operation.second;
        if (!numero) continue;
        ComPtr<IProxyServiceInvocable> proxy = DistantDe(client, *declaration);
        const bool localSeulement = ObjetDe<TProxyServiceLocal>(B.Liste->GetProxy(i.Guid).get()) != nullptr;
        if (lecture && !localSeulement) {
            const String refus = platform::ToLower(MessageDuRefus([&] { AppelerAVide(proxy.get(), numero); }));
            EXPECT_TRUE(refus.empty() || refus == u"article inexistant") << numero << " " << ToUtf8(refus);
            ++lectures;
            continue;
        }
        ComPtr<IInvocateurService> invocateur;
        proxy->GetInvocateur(invocateur);
        TBytes reponse;
        EXPECT_EQ(ToUtf8(MessageDuRefus([&] { invocateur->Invoquer(i.Guid, numero, TBytes{}, 0, false, reponse); })),
                  ToUtf8(localSeulement ? local : illisible))
            << numero;
        ++refus;
    }
    EXPECT_GE(lectures, 10u);
    EXPECT_GT(lectures + refus, 350u);
}

} // namespace
