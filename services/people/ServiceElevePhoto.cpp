// The pupils' photos: an external file of the base (in the folder "ELEVES") that the pupil
// designates, kept as the people services keep photos.

#include "services/people/ServiceEleve.h"

#include "data/settings/FluxSerialisable.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/rtl/Encoding.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/documents/ServiceBrv_FichierExterne.h"
#include "tables/people/TableBrv_Eleve.h"

#include <memory>

void TServiceEleve::AffecterPhoto(uint32_t ANumeroEleve, TFluxSerialisable* AStream) {
    AffecterPhotoPersonne<IServiceEleve, TypeEleve>(*this, Eleves(), ANumeroEleve, u"ELEVES", AStream);
}

void TServiceEleve::SupprimerPhoto(uint32_t ANumeroEleve) {
    SupprimerPhotoPersonne<TypeEleve>(*this, Eleves(), ANumeroEleve);
}

ComPtr<IResultat> TServiceEleve::SupprimerPhotoPourTableau(std::span<const uint32_t> ATableauEleves,
                                                           TypeOptionOperationTableau AOption) {
    return Tableau(ATableauEleves, AOption, [&](uint32_t n) { SupprimerPhoto(n); });
}

void TServiceEleve::LirePhotoEleve(uint32_t ANumeroEleve, TFluxSerialisable*& AStream) {
    LirePhotoPersonne<TypeEleve>(*this, Eleves(), ANumeroEleve, AStream);
}

// Count, then for each pupil with a photo its ident and the photo (length, bytes). A pupil whose
// photo cannot be had is left out; the count is written again at the end.
void TServiceEleve::LireToutesPhotosEleves(const TCardinalDynArray& ANumerosEleves, TFluxSerialisable*& AStream) {
    auto flux = std::make_unique<TFluxSerialisable>();
    {
        TBinaryFormatter formateur(TEncoding::UTF8(), true, flux.get(), false);
        const int64_t debut = flux->Position();
        int32_t nombre = 0;
        formateur.WriteInteger(nombre);
        const bool avecFichiers = AvecFichiersExternes(*this);
        ComPtr<IServiceFichierExterne> fichiers;
        if (avecFichiers) GetServiceFichierExterne(GetListeProxiesServices(), fichiers);
        for (uint32_t numero : ANumerosEleves) {
            TypeEleve e;
            if (!Eleves()->TryLireArticle(numero, e)) continue;
            if (!avecFichiers || e.NumeroFichierExternePhoto == 0) continue;
            try {
                TFluxSerialisable* lu = nullptr;
                fichiers->GetStreamFichier(e.NumeroFichierExternePhoto, lu);
                std::unique_ptr<TFluxSerialisable> photo(lu);
                if (!photo || photo->Size() == 0) continue;
                formateur.WriteCardinal(e.Ident);
                formateur.WriteStream(photo.get());
                ++nombre;
            } catch (const Exception&) {
                // That pupil is skipped.
            }
        }
        if (nombre > 0) {
            flux->SetPosition(debut);
            formateur.WriteInteger(nombre);
            flux->Seek(0, soEnd);
        }
    }
    AStream = flux.release();
}
