#include "data/xi/MajGlobalesTablesXi.h"

#include "data/xi/BaseXi.h"
#include "data/xi/XiClientServeur.h"

TLX_CLASS_IMPL(TMajGlobalesTablesXi)

void TMajGlobalesTablesXi::MettreAJour(int32_t ANumeroBase, TBaseXi* ABase) {
    for (const TypeGlobaleXi& g : FGlobales) {
        switch (g.Infos) {
        case infos_globale_xi::TableauParBase:
            if (ANumeroBase >= 0 && size_t(ANumeroBase) < g.Nombre)
                g.Affecter(g.Pointeur, size_t(ANumeroBase), ABase);
            break;
        case infos_globale_xi::TableauTableParBase:
            if (ANumeroBase >= 0 && size_t(ANumeroBase) < g.Nombre)
                g.Affecter(g.Pointeur, size_t(ANumeroBase),
                           ABase ? ABase->GetTableFromType(g.ClasseXi) : nullptr);
            break;
        default:
            if (g.Infos == ANumeroBase) g.Affecter(g.Pointeur, 0, ABase);
            break;
        }
    }
}
