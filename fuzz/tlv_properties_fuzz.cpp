// The compact tag-length-value store of property trees (settings of old bases): the input as a
// block read into an empty tree (TSauvegardeurTLV::LireTLV), then merged into a tree of
// reference as the settings are (MettreAJourTLV). Whatever is read writes, and what is written
// reads back as the very same tree: a store the program writes is never one it cannot read.

#include "foundation/properties/Proprietes.h"
#include "foundation/properties/SauvegardeurTLV.h"
#include "fuzz/CibleFuzz.h"

#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace {

// Same names, kinds and values, bit for bit (reals included, whatever they hold), walked
// without recursion.
bool MemesArbresTLV(const TProprietes& A, const TProprietes& B) {
    using TypeValeurProp = TProprietes::TypeValeurProp;
    std::vector<std::pair<const TProprietes*, const TProprietes*>> pile{{&A, &B}};
    while (!pile.empty()) {
        const auto [a, b] = pile.back();
        pile.pop_back();
        if (a->NbProprietes() != b->NbProprietes()) return false;
        for (int32_t i = 0; i < a->NbProprietes(); ++i) {
            String na, nb;
            TypeValeurProp va, vb;
            a->GetPropNumero(i, na, va);
            b->GetPropNumero(i, nb, vb);
            if (na != nb || va.TypeProp() != vb.TypeProp()) return false;
            bool memes = true;
            switch (va.TypeProp()) {
            case TProprietes::tvExtended: {
                const long double x = va.AsExtended(), y = vb.AsExtended();
                memes = std::memcmp(&x, &y, 10) == 0;
                break;
            }
            case TProprietes::tvTDateTime: {
                const double x = va.AsDateTime().Valeur, y = vb.AsDateTime().Valeur;
                memes = std::memcmp(&x, &y, sizeof x) == 0;
                break;
            }
            case TProprietes::tvProprietes:
                pile.emplace_back(va.AsProprietes(), vb.AsProprietes());
                break;
            case TProprietes::tvString:
                memes = va.AsString() == vb.AsString();
                break;
            case TProprietes::tvBlob:
                memes = va.AsBlob() == vb.AsBlob();
                break;
            default:
                memes = va == vb;
                break;
            }
            if (!memes) return false;
        }
    }
    return true;
}

// The tree writes to a block, which reads back without a fault as the same tree.
void UtiliserTLV(const TProprietes& AProps) {
    TProprietes::TEnumerateurProprietes e(AProps);
    while (e.MoveNext()) e.GetCurrent();
    TMemoryStream ecrit;
    try {
        TSauvegardeurTLV::EcrireTLV(AProps, ecrit);
    } catch (const Exception&) {
        std::abort(); // a tree that was read, or built from what was read, always writes
    }
    ecrit.SetPosition(0);
    TProprietes relu;
    try {
        TSauvegardeurTLV::LireTLV(relu, ecrit);
    } catch (const Exception&) {
        std::abort();
    }
    if (!MemesArbresTLV(AProps, relu)) std::abort();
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

extern "C" int TLX_FUZZ_ENTREE(tlv_properties)(const uint8_t* AData, size_t ATaille) {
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
void TLX_FUZZ_GRAINES(tlv_properties)(std::vector<TGraine>& AGraines) {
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
    // The deepest names a tree takes, and the deepest blocks.
    TProprietes profond;
    String nom = u"n";
    for (int32_t i = 1; i < TProprietes::ProfondeurMax; ++i) nom += u".n";
    profond.Ajouter(nom, u"fond");
    ajouter("noms-profonds", profond);
    ajouter("vide", TProprietes());
}
