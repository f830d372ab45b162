// Declared services as a client calls them (a var record goes in the request and its new value
// comes back in the reply, after the out number: the reply's values in reverse order), and the
// level of access each operation needs.

#include "declarations/family/ServicesFamille.h"
#include "declarations/lessonbook/ServicesCahierDeTexte.h"
#include "declarations/pupils/ServicesEleves.h"
#include "declarations/references/ServicesReferences.h"
#include "declarations/staff/ServicesPersonnels.h"
#include "declarations/tests/ZonesEssai.h"
#include "transport/orders/tests/OctetsOrdres.h"

#include <gtest/gtest.h>

namespace {

class TServiceCiviliteEssai : public TObjetInterfacable, public virtual IServiceCivilite {
public:
    TServiceCiviliteEssai() : TObjetInterfacable(true) {}
    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<IServiceCivilite>(this, IID, Obj) || TObjetInterfacable::ChercherInterface(IID, Obj);
    }
    void CreerSurModele(TypeCivilite& ACivilite, uint32_t& ANumeroCree) override {
        ACivilite.Nom += u".";
        ACivilite.OrigineCreation = OCC_Utilisateur;
        ANumeroCree = 12;
    }
    void Creer(const String&, uint32_t&) override {}
    void ModifierNom(uint32_t, const String&) override {}
    void ModifierOrigineCreation(uint32_t, TypeOrigineCreationCivilite) override {}
    void Supprimer(uint32_t) override {}
};

} // namespace

TEST(ServicesDeclares, AVarRecordGoesAndComesBack) {
    TListeProxiesServicesInvocables liste;
    TInterlocuteurBoucleEssai serveur{2, nullptr};
    serveur.ListeParDefaut = &liste;
    TInterlocuteurBoucleEssai client{3, &serveur};
    ComPtr<IInfoServiceInvocable> info(new TInfoServiceInvocableAuto(IServiceCivilite::Declaration()));
    ComPtr<IProxyServiceInvocable> recense(new TProxyGeneriqueServiceInvocable(info.get(), false, 10));
    recense->SetService(ComPtr<IServiceCivilite>(new TServiceCiviliteEssai).get());
    liste.AjouterProxy(recense.get());
    ComPtr<IProxyServiceInvocable> proxy(new TProxyGeneriqueServiceInvocable(info.get(), false, 10));
    proxy->SetInvocateur(ComPtr<IInvocateurService>(new TInvocateurServiceInterlocuteur(&client, TGUID{})).get());
    TListeProxiesServicesInvocables listeClient;
    listeClient.AjouterProxy(proxy.get());
    ComPtr<IServiceCivilite> distant;
    GetServiceCivilite(&listeClient, distant);

    TypeCivilite civilite{7, OCC_Pre_Madame, u"Mme"};
    uint32_t numero = 0;
    distant->CreerSurModele(civilite, numero);
    EXPECT_EQ(numero, 12u);
    EXPECT_EQ(civilite.Nom, u"Mme.");
    EXPECT_EQ(civilite.OrigineCreation, OCC_Utilisateur);
    const TBytes guid = Hex("C9 70 2C 67 C7 CD 50 4C 9B 9A D5 EA 2A 99 35 C8");
    // A record field by field, each at its own size: the ident, the origin's one byte, the name.
    const TBytes fiche = Hex("07 00 00 00") + Hex("03") + Chaine("Mme");
    EXPECT_EQ(EnHex(client.Requete), EnHex(Chaine("TORDREINVOCATIONSERVICE") + Hex("01") + TBytes(16, 0) + guid +
                                  Hex("03 00 00 00") + Hex("0C 00 00 00") + fiche + Hex("00 00 00 00")));
    EXPECT_EQ(EnHex(client.Reponse), EnHex(Chaine("TORDREINVOCATIONSERVICE") + ParametreComplet("ResultatTraiter", Chaine("NIL")) +
                                  Hex("11 00 00 00") + Hex("0C 00 00 00") + Hex("07 00 00 00") +
                                  Hex("00") + Chaine("Mme.")));
    // Nothing of this service only reads: every operation needs modification.
    for (int32_t i = 3; i <= 7; ++i) EXPECT_EQ(NiveauAccesService(IServiceCivilite::IID, i), NAC_Modification) << i;
}

namespace {
TLX_SERVICE(IServiceLecturesEssai, "{7A2C4E61-0B3D-4F58-8E19-2D6C5A7B9E03}",
    (void, LireToutesImages, (Const, String, AImages)),
    (uint32_t, CalculerNombre),
    (void, GetTexte, (Sortie, String, ATexte)),
    (void, Lier, (Var, uint32_t, ANumero)))
} // namespace
TLX_SERVICE_IMPL(IServiceLecturesEssai)
TLX_SERVICE_NIVEAUX_PAR_NOMS(IServiceLecturesEssai, NAC_Modification)

// What a connection must be granted, from the operations' names: those that only read at
// consultation; one named as a read that answers nothing hands something to the base and
// modifies; the login and rights services need administration throughout.
TEST(ServicesDeclares, LevelsFollowWhatEachOperationDoes) {
    const struct {
        const TDeclarationService& Service;
        const char16_t* Operation;
        TypeNiveauAcces Niveau;
    } cas[] = {
        {IServicePhotoEleve::Declaration(), u"LirePhotoEleve", NAC_Consultation},
        {IServiceLettreTypeServeur::Declaration(), u"RecupererStreamFichier", NAC_Consultation},
        {IServiceEntete::Declaration(), u"Supprimer", NAC_Modification},
        {IServiceEntete::Declaration(), u"Creer", NAC_Modification},
        {IServiceCivilite::Declaration(), u"CreerSurModele", NAC_Modification},
        {IServiceAuthentifiant::Declaration(), u"Creer", NAC_Administration},
        {IServicePrecisionDroit::Declaration(), u"Supprimer", NAC_Administration},
        {IServiceAutorisationProfesseur::Declaration(), u"Supprimer", NAC_Administration},
    };
    for (const auto& c : cas) {
        ComPtr<IInfoServiceInvocable> info(new TInfoServiceInvocableAuto(c.Service));
        TInfoMethodeServiceInvocable* m = info->GetInfoMethodeDeNom(c.Operation);
        ASSERT_TRUE(m) << ToUtf8(c.Operation);
        EXPECT_EQ(m->FNiveauAcces, c.Niveau) << ToUtf8(c.Service.Nom) << "." << ToUtf8(c.Operation);
    }
    EXPECT_EQ(NiveauAccesService(IServiceLecturesEssai::IID, IServiceLecturesEssai::kNumero_LireToutesImages),
              NAC_Modification);
    EXPECT_EQ(NiveauAccesService(IServiceLecturesEssai::IID, IServiceLecturesEssai::kNumero_CalculerNombre),
              NAC_Consultation);
    EXPECT_EQ(NiveauAccesService(IServiceLecturesEssai::IID, IServiceLecturesEssai::kNumero_GetTexte),
              NAC_Consultation);
    EXPECT_EQ(NiveauAccesService(IServiceLecturesEssai::IID, IServiceLecturesEssai::kNumero_Lier), NAC_Modification);
}
