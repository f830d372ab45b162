#include "data/xi/BaseXi.h"

#include "data/xi/ObjetTransactionnel.h"
#include "data/xi/ParametresBase.h"
#include "data/xi/Publisher.h"
#include "data/xi/SetupBaseXi.h"
#include "data/xi/TransactionBase.h"
#include "data/xi/XiClientServeur.h"
#include "foundation/objects/GenerationExtensions.h"
#include "foundation/rtl/Assert.h"

TLX_CLASS_IMPL(TGestionnaireArticlesInitiaux)
TLX_CLASS_IMPL(TRequetesXi)
TLX_CLASS_IMPL(TBaseXi)

TBaseXi::TBaseXi(int32_t ANumeroBase)
    : FSingletons(std::make_unique<TCollectionSingletonsTransactionnels>()), FNumeroBase(ANumeroBase),
      FTransactionsTables(std::make_unique<TypeTransactionsBaseXi>()),
      FAssocGenre(std::make_unique<TAssocParGenreValeurEtTable>()),
      FPublisher(std::make_unique<TPublisherBaseXi>(this)) {
    if (ClasseGestionnaireInvocateursMultiplesCS)
        FGestionnaireInvocateursCS.reset(ClasseGestionnaireInvocateursMultiplesCS->Create());
}

TBaseXi::~TBaseXi() {
    // Whoever kept this base as found through the list of bases must look again.
    ChangerGenerationExtensions();
    TSetupBaseXi::OublierBase(this);
    FCompagnons.clear();
    FCompagnonsPossedes.clear();
    FGestionnairesArticlesInitiaux.clear();
    FSingletons.reset();
    FRequetes.clear();
    FTablesParClasse.clear();
    FTablesParClasseAncetre.clear();
    FTablesParNomClasse.clear();
    FTablesTrouvees.fill({});
    for (auto& table : FTables) table.reset();
    FTables.clear();
    for (auto& bloc : FParametres) bloc.reset();
    FParametres.clear();
    FPublisher.reset();
    FGestionnaireInvocateursCS.reset();
    FAssocGenre.reset();
}

void TBaseXi::CreerSchema() {
    if (FSchemaCree) return;
    FSchemaCree = true;
    CreerParametres();
    CreerTables();
    DeclarerAssociationsGenres();
    for (auto& table : FTables) table->SetAssocGenre(FAssocGenre.get());
    for (auto& table : FTables) table->DeclarerReferencements();
    CreerRequetes();
    CreerRequetesVisu();
}

// Registration and look-up ---------------------------------------------------------------------

void TBaseXi::AjouterParametres(TParametresBase* AParametres) {
    FParametres.emplace_back(AParametres);
    AParametres->SetPublisher(FPublisher.get());
    AParametres->DeclarerClasses();
}

void TBaseXi::AjouterTable(TXiClientServeur_* ATable) {
    ATable->RattacherTransactionsBase(FTransactionsTables.get(), uint32_t(FTables.size()));
    FTables.emplace_back(ATable);
    FTablesParClasse[ATable->ClassType()] = ATable;
    FTablesParNomClasse.emplace(ATable->ClassType()->Name, ATable);
    FTablesTrouvees.fill({}); // a class found through an ancestor's table may now have its own
}

void TBaseXi::AjouterRequetes(TRequetesXi* ARequetes) {
    FRequetes.emplace_back(ARequetes);
}

TXiClientServeur_* TBaseXi::GetTableFromType(TClass AClasse) const {
    auto it = FTablesParClasse.find(AClasse);
    return it == FTablesParClasse.end() ? nullptr : it->second;
}

TXiClientServeur_* TBaseXi::GetTableDeNomClasse(std::u16string_view ANomClasse) const {
    const auto it = FTablesParNomClasse.find(ANomClasse);
    return it == FTablesParNomClasse.end() ? nullptr : it->second;
}

TXiClientServeur_* TBaseXi::GetTableDeClasse(TClass AClasse) {
    TTableTrouvee& trouvee =
        FTablesTrouvees[size_t((reinterpret_cast<uintptr_t>(AClasse) * 0x9E3779B97F4A7C15ull) >> 58)];
    static_assert(std::tuple_size_v<decltype(FTablesTrouvees)> == 64);
    if (trouvee.Classe == AClasse && AClasse) return trouvee.Table;
    TXiClientServeur_* table = GetTableFromType(AClasse);
    if (!table) {
        if (auto it = FTablesParClasseAncetre.find(AClasse); it != FTablesParClasseAncetre.end()) {
            table = it->second;
        } else {
            for (auto& candidate : FTables)
                if (candidate->InheritsFrom(AClasse)) {
                    FTablesParClasseAncetre[AClasse] = candidate.get();
                    table = candidate.get();
                    break;
                }
        }
    }
    if (table) trouvee = {AClasse, table};
    return table;
}

void TBaseXi::GetService(const TGUID& AIID, void** AService) const {
    *AService = nullptr;
    if (!FListeServices) return;
    ComPtr<IInterface> service;
    FListeServices->GetService(AIID, service);
    if (service) service->QueryInterface(AIID, AService);
}

void TBaseXi::AjouterCompagnon(TClass AClasse, TObject* ACompagnon, bool APossede) {
    if (APossede) FCompagnonsPossedes.emplace_back(ACompagnon);
    FCompagnons[AClasse] = ACompagnon;
}

TObject* TBaseXi::GetCompagnon(TClass AClasse) const {
    auto it = FCompagnons.find(AClasse);
    return it == FCompagnons.end() ? nullptr : it->second;
}

// Initial articles ---------------------------------------------------------------------------

void TBaseXi::DeclarerGestionnaireArticlesInitiaux(TClass AClasseTable,
                                                   IGestionnaireArticlesInitiaux* AGestionnaire) {
    FGestionnairesArticlesInitiaux[AClasseTable] = AGestionnaire;
}

void TBaseXi::CreerArticlesInitiaux(TClass AClasseTable, bool ARechercheSeule) {
    if (!AClasseTable) {
        for (size_t i = 0; i < FTables.size(); ++i)
            CreerArticlesInitiaux(FTables[i]->ClassType(), ARechercheSeule);
        return;
    }
    auto it = FGestionnairesArticlesInitiaux.find(AClasseTable);
    TXiClientServeur_* table = GetTableFromType(AClasseTable);
    if (it == FGestionnairesArticlesInitiaux.end() || !it->second || !table) return;
    // A reference of its own: a manager may replace itself meanwhile.
    const ComPtr<IGestionnaireArticlesInitiaux> gestionnaire = it->second;
    try {
        const uint32_t nombreAvant = table->NombreArticles();
        gestionnaire->Preparer(ARechercheSeule);
        gestionnaire->Creer(ARechercheSeule);
        if (!ARechercheSeule) gestionnaire->CreerSiVide(nombreAvant);
    } catch (const std::exception&) {
        // A failing manager leaves its table as it was at the failure; the others still run.
    }
}

// Transactions -------------------------------------------------------------------------------

void TBaseXi::DebuterTransaction(bool ASimulation, ComPtr<ITransactionBase>& ATransaction) {
    ATransaction = nullptr;
    TLX_ASSERT(FGestionnaireTransactions,
               u"TBaseXi.DebuterTransaction : pas de gestionnaire de transactions");
    if (FGestionnaireTransactions) FGestionnaireTransactions->CreerTransaction(ASimulation, ATransaction);
}

bool TBaseXi::EnTransaction() const {
    if (!FGestionnaireTransactions) return false;
    ComPtr<ITransactionNetBase> courante;
    FGestionnaireTransactions->GetTransactionCourante(courante);
    return bool(courante);
}

// Every table --------------------------------------------------------------------------------

void TBaseXi::DeclarerValeursInterditesTables() {
    for (auto& table : FTables) table->DeclarerValeursInterdites();
}

void TBaseXi::ViderTables() {
    for (auto& table : FTables) table->Vider();
    FSingletons->Initialiser();
}

void TBaseXi::SupprimerArticlesOrphelins() {
    std::vector<TClass> classes;
    ClassesTablesOrphelines(classes);
    for (TClass classe : classes) {
        TXiClientServeur_* table = GetTableFromType(classe);
        if (!table) continue;
        std::vector<uint32_t> numeros;
        table->TousLesNumeros(numeros);
        for (uint32_t numero : numeros) {
            try {
                if (table->Existe(numero) && table->NombreReferences(numero) == 0) table->Supprimer(numero);
            } catch (const Exception&) {
                // That article stays; the walk goes on.
            }
        }
    }
}
