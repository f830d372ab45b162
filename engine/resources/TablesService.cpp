#include "engine/resources/TablesService.h"

#include <memory>

namespace {

struct TTablesService {
    std::unique_ptr<TXiDisciplineBis> Disciplines;
    std::unique_ptr<TXiProfesseurService> Professeurs;
    std::unique_ptr<TXiClasseService> Classes;
    std::unique_ptr<TXiMatiereService> Matieres;
} g_tablesService;

} // namespace

void CreerTablesService() {
    LibererTablesService();
    g_tablesService.Disciplines = std::make_unique<TXiDisciplineBis>();
    g_tablesService.Professeurs = std::make_unique<TXiProfesseurService>();
    g_tablesService.Classes = std::make_unique<TXiClasseService>();
    g_tablesService.Matieres = std::make_unique<TXiMatiereService>();
}

void LibererTablesService() { g_tablesService = TTablesService(); }

TXiProfesseurService* XiProfesseurService() { return g_tablesService.Professeurs.get(); }
TXiClasseService* XiClasseService() { return g_tablesService.Classes.get(); }
TXiMatiereService* XiMatiereService() { return g_tablesService.Matieres.get(); }
TXiDisciplineBis* XiDisciplineBis() { return g_tablesService.Disciplines.get(); }
