// The compact tag-length-value store of property trees (settings of old bases): the input as a
// block read into an empty tree (TSauvegardeurTLV::LireTLV), then merged into a tree of
// reference as the settings are (MettreAJourTLV). What is read is enumerated and written back,
// and what is written reads again.

#include "foundation/properties/Proprietes.h"
#include "foundation/properties/SauvegardeurTLV.h"
#include "fuzz/CibleFuzz.h"

#include <cstdlib>

namespace {

// The tree written to a block; that block reads without a fault into as many entries.
void UtiliserTLV(const TProprietes& AProps) {
    TProprietes::TEnumerateurProprietes e(AProps);
    while (e.MoveNext()) e.GetCurrent();
    TMemoryStream ecrit;
    TSauvegardeurTLV::EcrireTLV(AProps, ecrit);
    ecrit.SetPosition(0);
    TProprietes relu;
    TSauvegardeurTLV::LireTLV(relu, ecrit);
    if (relu.NbProprietes() != AProps.NbProprietes()) std::abort();
}

void ReferenceTLV(TProprietes& AProps) {
    AProps.Ajouter(u"Actif", true);
    AProps.Ajouter(u"Nombre", int32_t(-3));
    AProps.Ajouter(u"Export.Dossier", u"/srv/exports/é");
    AProps.Ajouter(u"Export.Taille", uint32_t(1500));
    AProps.Ajouter(u"Export.Octets", int64_t(99999999999));
    AProps.Ajouter(u"Export.Coefficient", 3.25L);
    AProps.Ajouter(u"Export.Semaines", TProprietes::TypeByteSet{1, 2, 52});
    AProps.Ajouter(u"Archives.Derniere", TDateTime(45000.5));
    AProps.AjouterBlob(u"Archives.Cle", "\x01\xE9\x00", 3);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille) {
    try {
        TPointerStream flux(AData, int64_t(ATaille));
        TProprietes lues;
        try {
            TSauvegardeurTLV::LireTLV(lues, flux);
        } catch (const Exception&) {
        }
        UtiliserTLV(lues);
        flux.SetPosition(0);
        TProprietes reference, inconnues;
        ReferenceTLV(reference);
        TSauvegardeurTLV::MettreAJourTLV(reference, flux, &inconnues);
        UtiliserTLV(reference);
        UtiliserTLV(inconnues);
    } catch (const Exception&) {
    }
    return 0;
}

// Trees as the store writes them: every kind, nested trees, an empty one.
void ProduireGraines(std::vector<TGraine>& AGraines) {
    auto ajouter = [&AGraines](const char* ANom, const TProprietes& AProps) {
        TMemoryStream flux;
        TSauvegardeurTLV::EcrireTLV(AProps, flux);
        AGraines.push_back({ANom, Contenu(flux)});
    };
    TProprietes props;
    ReferenceTLV(props);
    props.Ajouter(u"Vide", u"");
    props.Ajouter(u"Lignes", u"a\r\nb");
    props.Ajouter(u"Petit", 1.5E-10L);
    props.Ajouter(u"Niveau1.Niveau2.Niveau3.Valeur", int32_t(7));
    ajouter("proprietes", props);
    ajouter("vide", TProprietes());
}
