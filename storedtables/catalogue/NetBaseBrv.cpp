#include "storedtables/catalogue/NetBaseBrv.h"

#include "data/persistence/DictionnaireConvertisseurs.h"
#include "host/InvocateurMultiple.h"
#include "queries/schema/BaseXiBrv.h"
#include "storage/NetDonneeNotification.h"
#include "storage/NetParametresBase.h"
#include "storage/parametres/NetParametresImportTexte.h"
#include "tables/establishment/TableCP_FichierExterne.h"

#include <map>

TLX_CLASS_IMPL(TNetBaseBrv)

TNetBaseBrv::~TNetBaseBrv() {
    if (TGestionnaireInvocateursMultiples* evenements = GestionnaireEvenements())
        evenements->Creer<TEvenementNetBase>().Enlever(Methode<&TNetBaseBrv::SurEvenementNetBase>(this));
}

void TNetBaseBrv::SetBaseXi(TBaseXi* ABaseXi) {
    TNetBaseTrans::SetBaseXi(ABaseXi);
    FBaseXiBrv = dynamic_cast<TBaseXiBrv*>(ABaseXi);
}

TNetParametresBase* TNetBaseBrv::NetParametres(size_t APosition) const {
    return APosition < FNetParametres.size() ? FNetParametres[APosition] : nullptr;
}

namespace {

using TInstanciationTableBrv = TNetXi* (*)(TNetBase*);

std::map<String, TInstanciationTableBrv>& FabriquesTablesEnregistreesBrv() {
    static std::map<String, TInstanciationTableBrv> fabriques;
    return fabriques;
}

} // namespace

void TNetBaseBrv::EnregistrerFabriqueTable(const char16_t* ANomStocke, TInstanciationTableBrv AInstancier) {
    FabriquesTablesEnregistreesBrv()[String(ANomStocke)] = AInstancier;
}

TInstanciationTableBrv TNetBaseBrv::FabriqueTable(const TypeFabriqueTable& AEntree) {
    if (AEntree.Instancier) return AEntree.Instancier;
    const auto& fabriques = FabriquesTablesEnregistreesBrv();
    auto it = fabriques.find(String(AEntree.NomStocke));
    return it == fabriques.end() ? nullptr : it->second;
}

TNetXi* TNetBaseBrv::NetTableCatalogue(size_t APosition) const {
    return APosition < FNetTables.size() ? FNetTables[APosition] : nullptr;
}

void TNetBaseBrv::InstancierNetParametres() {
    FNetParametresBase = new TNetDonneeParametresBaseBrv(this);
    AjouterNetDonnee(FNetParametresBase);
    FNetParametres.clear();
    for (const TypeFabriqueParametres& fabrique : CatalogueParametres()) {
        TNetParametresBase* bloc = fabrique.Creer ? fabrique.Creer(this, BaseXi()) : nullptr;
        FNetParametres.push_back(bloc);
        FNetParametresBase->AjouterNetParametresBase(bloc);
    }
}

void TNetBaseBrv::InstancierNetDonnees() {
    InstancierNetParametres();
    FNetTables.clear();
    for (const TypeFabriqueTable& fabrique : CatalogueTables()) {
        auto instancier = FabriqueTable(fabrique);
        FNetTables.push_back(instancier ? instancier(this) : nullptr);
    }
    FNetNotifications = new TNetDonneeNotification(this);
    AjouterNetDonnee(FNetNotifications);
    AjouterNetDonnee(new TNetDonneeParametresImportTexte(
        this, dynamic_cast<TNetParametresImportTexte*>(
                  FNetParametresBase->Dictionnaire().GetParametre(TNetParametresImportTexte::cTag))));
    if (TGestionnaireInvocateursMultiples* evenements = GestionnaireEvenements())
        evenements->Creer<TEvenementNetBase>().Ajouter(Methode<&TNetBaseBrv::SurEvenementNetBase>(this));
    if (TDictionnaireConvertisseurs* convertisseurs = DictionnaireConvertisseurs())
        for (const TypeFabriqueConvertisseur& fabrique : CatalogueConvertisseurs())
            if (fabrique.Creer && !convertisseurs->ContainsKey(fabrique.Nom) &&
                fabrique.Condition(ProduitEcriture(), GetVersion()))
                convertisseurs->AjouterConvertisseur(fabrique.Nom, fabrique.Creer(this));
    TNetBaseTrans::InstancierNetDonnees();
}

void TNetBaseBrv::SurEvenementNetBase(TNetBase*, TypeEvenementNetBase AEvenement) {
    if (AEvenement != evt_NomBaseChange || EtatInclus(etats_netbase::SansPersistance)) return;
    if (auto* fichiers = BaseXi() ? BaseXi()->GetTableDeClasse<TXiFichierExterne>() : nullptr)
        fichiers->InitialiserConfiguration(NomFichier());
}
