// The gallery's server objects: the listening settings of a fresh server, active or not, and a
// file-information service listing three copies of a base with their cards. In a unit of its
// own, apart from the windows' headers.

#include "foundation/rtl/Encoding.h"
#include "host/CarteIdentiteBrv.h"
#include "server/application/tests/ServeurEssai.h"
#include "server/miseenservice/ServicesInfosFichiersServeur.h"

namespace {
essaiapplication::TServeurEssai& ServeurEssaiGalerie() {
    static essaiapplication::TServeurEssai serveur;
    return serveur;
}
} // namespace

IServeur* ServeurGalerie() { return &ServeurEssaiGalerie(); }

// Active while the main window pictured says its base is in service.
void DefinirServeurGalerieActif(bool AActif) { ServeurEssaiGalerie().Actif = AActif; }

namespace {

class TFichiersGalerie : public TObjetInterfacable, public virtual IServiceInfosFichiersServeur {
public:
    TFichiersGalerie() : TObjetInterfacable(false) {}
    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<IServiceInfosFichiersServeur>(this, IID, Obj) ||
               TObjetInterfacable::ChercherInterface(IID, Obj);
    }
    void CarteIdentiteBases(std::span<const String>, std::span<const String>, std::vector<String>& ACartes,
                            std::vector<int32_t>& ANumerosMasques, std::vector<String>& ANomsFichiersComplets,
                            std::vector<double>& ADatesFichiers) override {
        const struct {
            const char16_t* Nom;
            int32_t Masque;
            double Jour;
            uint32_t Cours;
        } copies[] = {{u"/var/lib/tlx-serveur/SAUVEGARDES/Lycee_SAUV3.tmp", 0, 46265.58, 812},
                      {u"/var/lib/tlx-serveur/SAUVEGARDES/Lycee_SAUV2.tmp", 0, 46265.42, 809},
                      {u"/var/lib/tlx-serveur/ARCHIVES/Lycee_ARCH1.tmp", 1, 46264.75, 790},
                      {u"/var/lib/tlx-serveur/SAUVEGARDES/Lycee-MS_SAUV1.tmp", 2, 46263.33, 760}};
        for (const auto& c : copies) {
            TCarteIdentiteBrv carte;
            carte.NomBaseOriginal = u"Lycee";
            carte.DateEcriture = c.Jour;
            carte.Comptes = {42, 96, 38, 4, 61, 54, 2, 1180, 1745, 23, c.Cours, 38, 12, 0, 9, 310};
            ACartes.push_back(carte.Xml(TEncoding::UTF8()));
            ANumerosMasques.push_back(c.Masque);
            ANomsFichiersComplets.push_back(c.Nom);
            ADatesFichiers.push_back(c.Jour);
        }
    }
    // The archives' folder is still to be made.
    void ExisteRepertoireOuFichier(const TypesExisteAVerifier& AVerifier, const String& ANom, TypesExisteCptr& ACptr) override {
        ACptr = {};
        if (AVerifier.Contains(eTAV_ExisteRepertoire) && ANom.ends_with(u"ARCHIVES")) ACptr.Include(eTEC_RepertoireNotExiste);
    }
    void NomExecutable(String&) override {}
    void SupprimerFichier(const String&) override {}
    void ChangerBaseServeurEnService(const String&, const String&, const TypesActionAFaireAvant&) override {}
    void EmplacementSansOperation() override {}
    void CreerEtChargerBaseVideServeurEnService(const String&, const TypeGrilleNouvelleBaseTransmise&) override {}
    void NomCompletBaseEnMemoire(String&) override {}
};

} // namespace

IServiceInfosFichiersServeur* FichiersGalerie() {
    static TFichiersGalerie fichiers;
    return &fichiers;
}
