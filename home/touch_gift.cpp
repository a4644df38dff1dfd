#include "home/touch_gift.h"

#include "screens/ads_vedio.h"

void TouchGift::Click() {
  if (AdsVedio* gift = AdsVedio::instace->get()) gift->Show();
}
