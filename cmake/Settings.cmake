# What a publisher sets (cmake -DZOO_SERVICES=live ...). The game reads it as zoo::buildSettings().

set(ZOO_SERVICES samples CACHE STRING "Where the services come from: samples, live or none")
set_property(CACHE ZOO_SERVICES PROPERTY STRINGS samples live none)
set(ZOO_CONSENT_URL "https://consent.example.org/" CACHE STRING "Base address of the consent service")
set(ZOO_PROMOTION_URL "https://promotion.example.org/" CACHE STRING "Base address of the promotion service")
set(ZOO_GAME_KEY "0123456789abcdef0123456789abcdef" CACHE STRING "The game's key at both services")
set(ZOO_INTERSTITIAL_UNIT "sample/1001" CACHE STRING "Ad unit of interstitials")
set(ZOO_REWARDED_UNIT "sample/1002" CACHE STRING "Ad unit of rewarded videos")
set(ZOO_TEST_UNITS_ANDROID "test/2000;test/2001;test/2002" CACHE STRING "Test-mode ad units: banner;interstitial;rewarded")
set(ZOO_TEST_UNITS_IOS "test/3000;test/3001;test/3002" CACHE STRING "Test-mode ad units on iOS: banner;interstitial;rewarded")
set(ZOO_TEST_DEVICES "sample-phone;sample-tablet;sample-emulator" CACHE STRING "List of the devices that always get test ads")
set(ZOO_STORE_ID "000000000" CACHE STRING "The game's identifier in the store, off Android")
set(ZOO_APP_ID "org.example.zoorounds" CACHE STRING "Application identifier")

if(NOT ZOO_SERVICES MATCHES "^(samples|live|none)$")
    message(FATAL_ERROR "ZOO_SERVICES must be samples, live or none")
endif()
foreach(address ZOO_CONSENT_URL ZOO_PROMOTION_URL)
    if(NOT ${address} MATCHES "^https://.+/$")
        message(FATAL_ERROR "${address} must begin with https:// and end with /")
    endif()
endforeach()

# Turns the list in `variable` into the C++ initialiser `variable`_QUOTED.
function(zoo_quote variable)
    list(TRANSFORM ${variable} REPLACE ".+" "\"\\0\"" OUTPUT_VARIABLE quoted)
    list(JOIN quoted ", " quoted)
    set(${variable}_QUOTED "{${quoted}}" PARENT_SCOPE)
endfunction()
zoo_quote(ZOO_TEST_UNITS_ANDROID)
zoo_quote(ZOO_TEST_UNITS_IOS)
zoo_quote(ZOO_TEST_DEVICES)

file(RELATIVE_PATH ZOO_INSTALLED_ASSETS
    ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/zoo-rounds/assets)

set(ZOO_SETTINGS_SOURCE ${PROJECT_BINARY_DIR}/generated/build_settings.cpp)
configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.cpp.in ${ZOO_SETTINGS_SOURCE} @ONLY)
