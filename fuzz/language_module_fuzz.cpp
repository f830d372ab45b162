// Language modules: the input as a Windows module file loaded as data (its resource section
// read without running anything), its "CHAINES" translations read into a table and tied to its
// "DRC" listing when it has one, every resource read as a text, and the translations used as
// the format texts they are (FmtLoadStr).

#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/Format.h"
#include "foundation/text/FluxTexte.h"
#include "fuzz/CibleFuzz.h"
#include "fuzz/FichierFuzz.h"
#include "host/ChangementDeLangue.h"
#include "platform/Modules.h"
#include "platform/tests/ImagePe.h"

namespace {

String Texte(const void* ADonnees, size_t ATaille) {
    TPointerStream flux(ADonnees, int64_t(ATaille));
    String texte;
    LireTexteDeFlux(flux, texte, TEncoding::Default());
    return texte;
}

// Every translation as FmtLoadStr uses it.
class TFormatage : public TObjetInterfacable, public virtual IPersonnalisationTraductions {
    TLX_CLASS(TFormatage, TObjetInterfacable)
    TLX_INTERFACES(IPersonnalisationTraductions)
public:
    TFormatage() : TObjetInterfacable(false) {}
    void PersonnaliserTraduction(String& ATraduction) override {
        try {
            Format(ATraduction, int32_t(7), String(u"texte"));
        } catch (const Exception&) {
        }
    }
};
TLX_CLASS_IMPL(TFormatage)

void Lire(platform::ModuleHandle AModule, const TBytes& AImage) {
    TTableTraductions table;
    TDictionnaireTraductions::ChargerChaines(AModule, table);
    const void* donnees;
    size_t taille;
    if (platform::FindResource(AModule, u"RCDATA", u"DRC", donnees, taille))
        TDictionnaireTraductions::AnalyserDrc(table, Texte(donnees, taille), AModule);
    std::vector<platform::PeResource> ressources;
    platform::ReadPeResources(AImage.data(), AImage.size(), ressources);
    for (const platform::PeResource& r : ressources) Texte(r.Data, r.Size);
    TFormatage formatage;
    table.PersonnaliserTraductions(&formatage);
}

std::string Chaines(const std::string& AEntrees) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CHAINES>\n" + AEntrees + "</CHAINES>\n";
}

} // namespace

extern "C" int TLX_FUZZ_ENTREE(language_module)(const uint8_t* AData, size_t ATaille) {
    const auto chemin = DossierFuzz() / "Langue.dll";
    EcrireFichier(chemin, AData, ATaille);
    const platform::ModuleHandle module = platform::LoadDataModule(chemin.string());
    if (!module) return 0;
    try {
        Lire(module, TBytes(AData, AData + ATaille));
    } catch (const Exception&) {
    }
    platform::FreeDataModule(module);
    return 0;
}

// Module images as the resource compiler lays them out (the platform tests' builder).
void TLX_FUZZ_GRAINES(language_module)(std::vector<TGraine>& AGraines) {
    using testpe::Res;
    const std::string chaines =
        Chaines("<chaine cle=\"U_RS_Eleve\">L&apos;&#233;l&#xE8;ve %s\ndeux &lt;lignes&gt;</chaine>\n"
                "<chaine cle=\"U_RS_Nombre\">%d élève(s)</chaine>\n"
                "<chaine cle=\"U_RS_Vide\"></chaine>\n");
    const std::string drc =
        "#define U_RS_Eleve 65535\r\n#define U_RS_Autre 65534\r\n"
        "STRINGTABLE\r\nBEGIN\r\n\tU_RS_Eleve,\t\"l'\\x00e9l\\x00e8ve \\\"X\\\"\\r\\n\"\r\n"
        "\tU_RS_Autre,\tL\"autre\"\r\nEND\r\n";
    const std::vector<Res> ressources = {
        {Res::Id(10), Res::Nom(u"CHAINES"), chaines},
        {Res::Id(10), Res::Nom(u"DRC"), drc},
        {Res::Nom(u"TEXTE"), Res::Id(3), "\xEF\xBB\xBFtexte en UTF-8"},
        {Res::Id(6), Res::Id(1), std::string("\x02\x00\x41\x00\x42\x00", 6)},
    };
    int n = 0;
    for (bool pe32plus : {false, true}) {
        const auto image = testpe::ImagePe(ressources, pe32plus);
        AGraines.push_back({"module-" + std::to_string(++n), TBytes(image.begin(), image.end())});
    }
    const auto seules = testpe::ImagePe({{Res::Id(10), Res::Nom(u"CHAINES"), chaines}});
    AGraines.push_back({"module-" + std::to_string(++n), TBytes(seules.begin(), seules.end())});
}
